#pragma once

#include "engine/scene/component.h"

namespace quern {

/// The "[Runtime]" of a scene: feeds `rtime` before anything else runs, starts the camera manager and the pixel
/// transformations, and disposes of the framework's singletons when it goes.
class quernRuntime : public engine::Component {
public:
    /// Before the resource collector, the language database and the input hub.
    static constexpr int hookOrder = -1000;

    static void describe(engine::TypeBuilder<quernRuntime>& type);

    /// Makes sure that the scene has a runtime, and initialises it.
    static void create();
    /// Puts the frame-time values back to their start.
    static void resetTimers();
    /// Disposes of the framework's singletons.
    static void dispose();

    /// Resets the timers and starts what the flags ask for.
    void initialize();

    bool UsePixelTransformator = true;
    bool UseCameraManager = true;
    bool UseUtcTime = true;
    bool UsePlinthTimer = true;  ///< False takes time from the framework's own `clock` instead of the engine.

private:
    void onWake() override { initialize(); }
    void onEnable() override { initialize(); }
    void onFirstFrame() override { resetTimers(); }
    void onFrame() override;
    void onFixedStep() override;
    void onDisable() override { disposeUnlessDuplicate(); }
    void onDestroy() override { disposeUnlessDuplicate(); }
    void onAppQuit() override { disposeUnlessDuplicate(); }

    class clock& ownClock() const;
    void feedFromOwnClock() const;
    void disposeUnlessDuplicate() const;

    int _lastTick = -1;
    bool _isDuplicate = false;
};

}  // namespace quern
