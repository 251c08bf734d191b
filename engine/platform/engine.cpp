/*
 * Starts the engine's parts, runs them frame by frame and takes them down again. The constructor
 * locks the data folder, registers the types and sets up the folders, preferences and screen;
 * `loadScene` then brings in a scene, and each `step` runs one frame of fixed length: physics,
 * logic, drawing, loading, sound. Much of the state is global to the program, so one engine at a
 * time may exist.
 */
#include "engine/platform/engine.h"

#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/assets/resource_files.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/module.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_feed.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/platform/heap.h"
#include "engine/platform/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preferences.h"
#include "engine/video/video_player.h"

namespace engine {
namespace {

constexpr float frameSeconds = Time::fixedDelta;

bool running = false;
int framesInScene = 0;
std::optional<FolderLock> dataFolderLock;  ///< One app per data folder, so that two never save over each other.

/// Gives the system back what loading left free, once the new scene has had time to draw its pictures.
void trimHeapAfterLoading() {
    constexpr int settledFrame = 20;
    // The count stops at 20, so the heap is trimmed once for each load. A waiting load sets it
    // back to 0, and the next 20 frames are counted anew.
    if (framesInScene < settledFrame && ++framesInScene == settledFrame) heap::trim();
    if (Scene::loadPending()) framesInScene = 0;
}

Environment prepareEnvironment(const EngineOptions& options) {
    Environment environment = options.environment;
    if (!options.resourceFolders.empty()) environment.resourceFolder = options.resourceFolders.front();
    environment.dataFolder = options.dataFolder;
    environment.cacheFolder = options.dataFolder / "cache";

    std::error_code error;
    // With an error code this does not throw: a missing cache folder is logged and the engine
    // still starts.
    std::filesystem::create_directories(environment.cacheFolder, error);
    if (error) logError(fmt::format("Could not make {}: {}", environment.cacheFolder.string(), error.message()));
    return environment;
}

void registerTypes(const EngineOptions& options) {
    TypeRegistry& types = TypeRegistry::instance();
    registerScene(types);
    registerGraphics(types);
    registerAudio(types);
    registerPhysics(types);
    types.add<VideoPlayer>();
    if (options.registerTypes) options.registerTypes(types);
}

}  // namespace

Engine::Engine(EngineOptions options) {
    // This comes before anything is changed, so a refused second engine leaves the running one as
    // it was.
    if (running) throw std::logic_error("Only one engine can run at a time");

    // The lock is taken before the preferences in that folder are opened. Without a data folder
    // there is nothing to lock.
    if (!options.dataFolder.empty()) dataFolderLock.emplace(options.dataFolder);
    heap::reuseLargeBuffers();
    registerTypes(options);
    Application::reset(prepareEnvironment(options));
    Resources::setFolders({options.resourceFolders.begin(), options.resourceFolders.end()});
    Preferences::open(options.dataFolder / "preferences.db");
    Random::seed(options.seed);
    Screen::setWindowSize(options.width, options.height);
    Screen::adoptWindowSize();
    input::reset();
    // Set last, because a constructor that throws runs no destructor, and only the destructor
    // clears it.
    running = true;
}

Engine::~Engine() {
    Frame::notifyQuit();
    Frame::shutDown();
    ResourceFiles::dropPrepared();

    Physics::reset();
    audio::reset();
    graphics::reset();
    input::reset();
    Preferences::close();
    Application::reset();
    // Released only after the preferences are closed, so that no other app gets the folder while
    // the store is still in use.
    dataFolderLock.reset();
    running = false;
}

void Engine::loadScene(std::string_view name) {
    if (!Scene::exists(name)) throw std::runtime_error(fmt::format("There is no scene named \"{}\"", name));

    Scene::load(name);
    Screen::adoptWindowSize();
    Frame::loadPendingScene();
    framesInScene = 0;
}

bool Engine::step(bool draw) {
    auto lap = std::chrono::steady_clock::now();
    // Each call measures from the one before: if logic ends after 3 ms and drawing after 8, they
    // get 3 and 5 ms, stored in seconds.
    const auto timeTo = [&lap](double& part) {
        const auto now = std::chrono::steady_clock::now();
        part = std::chrono::duration<double>(now - std::exchange(lap, now)).count();
    };

    graphics::beginFrame();
    Frame::begin(frameSeconds);
    input::beginFrame();
    Preferences::catchUp();  // A store read late comes in before the scripts look at it.
    colliderEvents_.runFrame();
    Frame::runFixedSteps([] { Physics::step(Time::fixedDelta); });
    Frame::runLogic();
    timeTo(stepTimes_.logic);
    const bool drew = graphics::runFrame(draw);
    timeTo(stepTimes_.drawing);

    trimHeapAfterLoading();
    // A changed window size is adopted only when a scene is about to load, as in `loadScene`, and
    // not in the middle of one.
    if (Scene::loadPending()) Screen::adoptWindowSize();
    Frame::end();
    timeTo(stepTimes_.loading);
    audio::runFrame(frameSeconds);
    timeTo(stepTimes_.sound);
    return drew;
}

void Engine::setPaused(bool paused) {
    // Repeating the present state does nothing, so the scripts hear of each change once.
    if (std::exchange(paused_, paused) == paused) return;

    Frame::notifyPause(paused);
    audio::setPaused(paused);
    if (paused) {
        input::cancelAll();
        // The system may end a paused app without further notice, so the preferences are written
        // now.
        Preferences::flush();
    }
}

}  // namespace engine
