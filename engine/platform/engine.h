#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/physics/collider_events.h"
#include "engine/platform/application.h"

namespace engine {

class TypeRegistry;

struct EngineOptions {
    /// Where the resources are. Of two with one path, the earlier folder's holds.
    std::vector<std::filesystem::path> resourceFolders;

    /// Where the preferences and the player's files go. It is made if need be, and no other engine may use it at the
    /// same time: the constructor throws `FolderInUse` then.
    std::filesystem::path dataFolder;

    int width = 1024;
    int height = 768;
    std::uint32_t seed = 1;

    /// The folders in it are filled in from those above.
    Environment environment;

    /// Registers the app's classes, after the engine's own.
    std::function<void(TypeRegistry&)> registerTypes;
};

/// How long the parts of a frame took, in seconds.
struct StepTimes {
    double logic = 0;    ///< Input, physics, the hooks and the routines.
    double drawing = 0;  ///< The cameras, with the pictures that they load; not the driver's own work after.
    double loading = 0;  ///< The end of the frame: freeing what died, and loading a scene that was asked for.
    double sound = 0;
};

/// Starts the engine's services, runs their frames, and shuts them down. It needs no display and no sound card.
/// There is one at a time, and each starts from a clean slate.
class Engine {
public:
    explicit Engine(EngineOptions options);

    /// Runs the quit hooks, destroys everything and writes the preferences.
    ~Engine();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Loads a scene now, between two frames. Throws if there is none of that name.
    void loadScene(std::string_view name);

    /// Runs one frame of 1/60 s. Cameras draw only if `draw` and something on screen has changed since the last
    /// picture; their view events fire either way. True when it drew a picture, which is then due to be shown.
    bool step(bool draw = false);
    /// What the last `step` spent its time on.
    const StepTimes& lastStepTimes() const { return stepTimes_; }

    /// Tells the app that it has gone to the background or come back. No frames should run in between.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }

private:
    ColliderEvents colliderEvents_;
    StepTimes stepTimes_;
    bool paused_ = false;
};

}  // namespace engine
