#pragma once

#include <chrono>

#include "quern/core/rtime.h"
#include "quern/core/smoothing_filter.h"

namespace quern {

/// The framework's own frame clock, measured from the system's date and time. Outside `quern`, write `quern::clock`.
class clock {
public:
    using dateTime = std::chrono::system_clock::time_point;

    explicit clock(bool useUtc);

    /// The current date and time, in UTC or as the local wall clock shows it.
    dateTime now() const;

    /// Sets the factor from real to scaled time; about zero stops the clock.
    void setTimeScale(float scale);

    /// Advances one frame, ending now or at the given moment.
    void frameTick();
    void frameTick(dateTime moment);

    /// Advances one fixed step.
    void fixedFrameTick();

    /// Zeroes the totals and counters; the start time, the scale and the filters stay.
    void resetTimers();

    bool utc;
    dateTime startupTime;
    double realTimeSinceStartup = 0;
    double fixedTime = 0;
    float timeScale = 1;
    smoothingFilter deltaSmoothing{historyCount, outlierSkip};
    smoothingFilter realDeltaSmoothing{historyCount, outlierSkip};
    int frameCount = 0;
    int fixedFrameCount = 0;
    bool stopped = false;
    double timeSinceStartup = 0;
    double realDeltaD = 1.0 / 60;
    float fixedDelta = rtime::defaultDelta;
    float realDelta = rtime::defaultDelta;
    float realSmoothDelta = rtime::defaultDelta;
    float delta = rtime::defaultDelta;
    float deltaK = defaultRate;  ///< 1 / `delta`, or 0 when that is not positive.
    float smoothDelta = rtime::defaultDelta;
    float smoothDeltaK = defaultRate;  ///< 1 / `smoothDelta`, likewise.
    float maxDelta = 0.1f;             ///< The longest a frame may count, so that a pause is not a leap.

private:
    static constexpr int historyCount = 7;
    static constexpr int outlierSkip = 2;
    static constexpr float defaultRate = 60;
};

}  // namespace quern
