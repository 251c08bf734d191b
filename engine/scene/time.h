#pragma once

namespace engine {

/// The engine's clock. All values are seconds and stay the same through a frame.
class Time {
public:
    static constexpr float fixedDelta = 1.f / 60;
    /// A stall never makes a frame longer than this.
    static constexpr float maximumDelta = 0.1f;

    /// The frame's scaled length; `fixedDelta` inside a fixed step.
    static float delta();
    static float unscaledDelta();
    /// The scaled length, averaged over the last frames.
    static float smoothDelta();
    /// Scaled time since the engine started.
    static float time();
    static double preciseTime();
    static float unscaledTime();
    static float timeSinceSceneLoad();
    /// 1 in the first frame.
    static int frameCount();
    static float scale();
    static void setScale(float scale);
    /// Whether scaled time has come to that moment, allowing for the rounding of summed steps.
    static bool reached(double moment);

private:
    friend class Frame;
    friend class Scheduler;

    static void advance(float realDelta);
    /// Frames begun so far; unlike `frameCount` it is 0 before the first.
    static int framesBegun();
    /// Starts a fixed step if one is due; else ends the last and answers false.
    static bool nextFixedStep();
    static void markSceneLoad();
    static void reset();
};

}  // namespace engine
