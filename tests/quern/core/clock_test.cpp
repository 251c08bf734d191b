/*
 * Feeds smoothingFilter known histories and clock made-up frame times, so that no test depends on
 * real time passing. Frames are given relative to startupTime, and each tick builds on the one
 * before, which is why later expectations include the earlier frames.
 */
#include "quern/core/clock.h"

#include <gmock/gmock.h>

namespace quern {
namespace {

using namespace std::chrono_literals;

/// The trimmed mean of a history, with both blends turned off.
float trimmedMean(std::vector<float> history, int outlierSkip) {
    smoothingFilter filter(static_cast<int>(history.size()), outlierSkip);
    filter.lastStepBlend = filter.driftBlend = -1;
    for (const float value : history) {
        smoothingFilter::push(filter, value);
    }
    return filter.smoothed;
}

TEST(SmoothingFilter, LeavesOutliersOutOfTheMean) {
    EXPECT_EQ(trimmedMean({5, 1, 9, 3, 7, 2, 8}, 4), 5);
    // All seven values would average about 4.29; 3.5 is the average of 1 to 6, as it is without
    // the 9. A skip of 3 gives the same result as one of 2.
    EXPECT_EQ(trimmedMean({9, 1, 5, 3, 4, 2, 6}, 2), 3.5f);
    EXPECT_EQ(trimmedMean({9, 1, 5, 3, 4, 2, 6}, 3), 3.5f);
}

TEST(SmoothingFilter, SettlesOnEqualDeltas) {
    smoothingFilter filter(7, 2);
    smoothingFilter::push(filter, 1);
    EXPECT_EQ(filter.smoothed, 0.6875f);

    for (int i = 0; i < 600; ++i) {
        smoothingFilter::push(filter, 1);
    }
    EXPECT_NEAR(filter.smoothed, 1, 1e-5);
}

TEST(Clock, CapsALongFrameButLetsTimeRunBackwards) {
    clock frames(true);
    frames.setTimeScale(2);

    // Five seconds pass, but the delta is capped at 0.1 and doubled by the scale to 0.2, whose
    // inverse is deltaK. The real time itself is not capped.
    frames.frameTick(frames.startupTime + 5s);
    EXPECT_EQ(frames.realTimeSinceStartup, 5);
    EXPECT_EQ(frames.realDelta, 0.1f);
    EXPECT_EQ(frames.delta, 0.2f);
    EXPECT_EQ(frames.deltaK, 5);
    EXPECT_EQ(frames.smoothDelta, 2 * frames.realSmoothDelta);

    // One second back gives a scaled delta of -2 with no cap, and deltaK becomes 0 instead of
    // negative. Scaled time is 0.2 - 2 = -1.8.
    frames.frameTick(frames.startupTime + 4s);
    EXPECT_EQ(frames.delta, -2);
    EXPECT_EQ(frames.deltaK, 0);
    EXPECT_NEAR(frames.timeSinceStartup, -1.8, 1e-6);
    EXPECT_EQ(frames.frameCount, 2);
}

TEST(Clock, AScaleOfAboutZeroStopsScaledTimeOnly) {
    clock frames(false);
    // This is just large enough to count as running, while the smaller negative scale below counts
    // as zero.
    frames.setTimeScale(0.00002f);
    EXPECT_FALSE(frames.stopped);
    frames.setTimeScale(-0.000005f);
    EXPECT_TRUE(frames.stopped);

    frames.setTimeScale(0);
    frames.frameTick(frames.startupTime + 20ms);
    EXPECT_EQ(frames.timeSinceStartup, 0);
    EXPECT_EQ(frames.realDeltaD, 0.02);
}

TEST(Clock, FixedStepsAreScaledAndReset) {
    clock frames(true);
    frames.setTimeScale(2);
    frames.fixedDelta = 0.02f;
    frames.fixedFrameTick();
    // The step is summed as a float widened to double, so the expected value is 0.04f, not 0.04.
    EXPECT_EQ(frames.fixedTime, double{0.04f});

    frames.resetTimers();
    EXPECT_EQ(frames.fixedTime, 0);
    EXPECT_EQ(frames.fixedFrameCount, 0);
    // Resetting clears times and counts but keeps the scale.
    EXPECT_EQ(frames.timeScale, 2);
}

}  // namespace
}  // namespace quern
