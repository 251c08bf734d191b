/*
 * Runs the phases of one frame in a fixed order and swaps scenes at its end. The state lives
 * elsewhere: in the clock, the hook lists, the scheduler, the scene and the object store.
 * Destroyed objects keep their memory until the end phase, and a requested scene is built after
 * the old one is cleared.
 */
#include "engine/scene/frame.h"
#include "engine/platform/application.h"

#include "engine/assets/resource_files.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/platform/log.h"
#include "engine/scene/animation.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/object_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/tree_builder.h"

namespace engine {

namespace {

// The scheduler drops what has ended after the due objects have died but while their memory still
// stands.
void freeTheDead() {
    ObjectStore::destroyDue();
    Scheduler::dropEnded();
    ObjectStore::freeRetired();
}

std::vector<SceneObject*> rootsToDestroy(bool includeKept) {
    std::vector<SceneObject*> doomed;
    for (const auto& root : Scene::roots()) {
        if (includeKept || !root->isKeptAcrossScenes()) doomed.push_back(root.get());
    }
    return doomed;
}

void notifyAll(const std::function<void(Component&)>& hook) {
    for (const auto& transform : Scene::findComponents<Transform>()) {
        if (transform) transform->sceneObject().notify(hook, true);
    }
}

}  // namespace

void Frame::begin(float realDelta) {
    Time::advance(realDelta);
    HookLists::runFirstFrames();
}

// May run no step or several. A component enabled during one step is only queued, and without the
// call in the loop it would miss the next step's hook.
void Frame::runFixedSteps(const std::function<void()>& simulate) {
    while (Time::nextFixedStep()) {
        HookLists::runFirstFrames();
        HookLists::run(FrameHook::Fixed);
        if (simulate) simulate();
    }
}

// Joining only queues a component that has not started; `runFirstFrames` lists it. So one first
// enabled by a frame hook still gets its late hook in this frame.
void Frame::runLogic() {
    HookLists::runFirstFrames();
    HookLists::run(FrameHook::Frame);
    Scheduler::runDueCalls();
    Scheduler::resumeRoutines(Wait::Kind::Seconds);
    HookLists::runFirstFrames();
    HookLists::run(FrameHook::Late);
    HookLists::runFirstFrames();
}

void Frame::end() {
    Scheduler::resumeRoutines(Wait::Kind::EndOfFrame);
    freeTheDead();
    loadPendingScene();
    ResourceFiles::sweepIfAsked();
}

void Frame::loadPendingScene() {
    if (!Scene::loadPending()) return;
    const std::string name = Scene::takeRequest();
    clearScene(false);
    // Must follow the clearing: the freed objects have let go of their handles, so the reference
    // counts now show which assets are unused.
    Resources::sweepUnused();
    ResourceFiles::sweepIfAsked();
    Time::markSceneLoad();
    try {
        TreeBuilder::buildScene(*ResourceFiles::document("scenes/" + name));
    } catch (const DataError& error) {
        if (!error.reported) Application::reportDamagedFile(error.file(), error.what());
    }
}

void Frame::clearScene(bool includeKept) {
    // Disable and destroy hooks may make new objects, which must not slip into the next scene.
    constexpr int maximumRounds = 8;
    for (int round = 0; round < maximumRounds; ++round) {
        const std::vector<SceneObject*> doomed = rootsToDestroy(includeKept);
        if (doomed.empty()) break;
        SceneObject::dismantle(doomed);
    }
    freeTheDead();
}

void Frame::notifyPause(bool paused) {
    notifyAll([paused](Component& component) { component.onAppPause(paused); });
}

void Frame::notifyQuit() {
    notifyAll([](Component& component) { component.onAppQuit(); });
}

// Clearing the scene first lets its hooks run while the store and the clock still work.
void Frame::shutDown() {
    clearScene(true);
    ObjectStore::clear();
    Scene::forget();
    Time::reset();
}

void registerScene(TypeRegistry& types) {
    types.add<Transform, TextAsset, AnimationClip, Animation>();
}

}  // namespace engine
