#pragma once

namespace engine {

/// Turns real time into logic steps of 1/60 s, whatever the display's rate.
class FramePacer {
public:
    static constexpr int stepsPerSecond = 60;
    static constexpr double stepSeconds = 1.0 / stepsPerSecond;

    /// The most steps run in a row. What a longer stall has cost is not made up for.
    static constexpr int maxSteps = 5;

    /// How many steps to run now that `elapsed` more seconds have passed.
    int advance(double elapsed);

    /// How long until the next step is due.
    double secondsToNextStep() const { return stepSeconds - owed_; }

private:
    double owed_ = 0;
};

}  // namespace engine
