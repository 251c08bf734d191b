// How a pool carries a template's state over to an instance.

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/log.h"
#include "quern/engine/pools/pool.h"

namespace quern {
namespace {

using engine::Handle;
using engine::Transform;
using cloneHook = void (iCloneable::*)(iCloneable* source);
using cloneables = std::vector<Handle<iCloneable>>;

cloneables::iterator findTwin(cloneables& candidates, const iCloneable& original) {
    return std::ranges::find_if(candidates, [&](const Handle<iCloneable>& candidate) {
        return candidate && typeid(*candidate.get()) == typeid(original);
    });
}

/// Calls the hook on each component of the target's tree that has a twin in the source's.
void pairUp(Transform& source, Transform& target, cloneHook hook) {
    cloneables unpaired = target.sceneObject().getComponents<iCloneable>();
    for (const auto& original : source.sceneObject().getComponents<iCloneable>()) {
        const auto twin = findTwin(unpaired, *original);
        if (twin == unpaired.end()) continue;
        (**twin.*hook)(original.get());
        unpaired.erase(twin);
    }

    // Each child is paired once, so that siblings of one name all get their turn.
    std::vector<Handle<Transform>> children = target.children();
    for (const auto& child : source.children()) {
        const auto twin = std::ranges::find_if(children, [&](const Handle<Transform>& candidate) {
            return candidate && candidate->name() == child->name();
        });
        if (twin != children.end()) pairUp(*child, *std::exchange(*twin, nullptr), hook);
    }
}

}  // namespace

void pool::InitializeRecursive(Transform& target, bool isPrefab) {
    const cloneHook hook = isPrefab ? &iCloneable::onInitialize : &iCloneable::onCreated;
    for (const auto& component : target.sceneObject().getComponentsInChildren<iCloneable>(true)) {
        if (component) (*component.*hook)(nullptr);
    }
}

void pool::InitializeCloneRecursive(Transform& source, Transform& target) {
    pairUp(source, target, &iCloneable::onCreated);
}

void pool::CloneRecursive(engine::SceneObject& source, engine::SceneObject& target) {
    pairUp(source.transform(), target.transform(), &iCloneable::clone);
}

void pool::CloneFlat(const Handle<iPooled>& source, const Handle<iPooled>& target) {
    if (!source || !target) {
        return engine::logWarning(fmt::format("Couldn't clone object, {} is null.", source ? "target" : "source"));
    }
    if (source == target) return;

    cloneables candidates = target->sceneObject().getComponents<iCloneable>();
    for (const auto& original : source->sceneObject().getComponents<iCloneable>()) {
        const auto twin = findTwin(candidates, *original);
        if (twin != candidates.end()) (*twin)->clone(original.get());
    }
}

}  // namespace quern
