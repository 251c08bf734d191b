/*
 * Checks three small services by their results alone: the pacer that turns frame times into whole
 * steps, the language taken from a locale's name, and the MD5 digest.
 */
#include <gtest/gtest.h>

#include "engine/platform/frame_pacer.h"
#include "engine/platform/md5.h"
#include "engine/platform/system_language.h"

namespace engine {

TEST(FramePacer, RunsSixtyStepsASecondOnAnyDisplay) {
    for (const int hertz : {24, 30, 60, 75, 144}) {
        FramePacer pacer;
        int steps = 0;
        // Ten seconds of frames must give 600 steps at each rate; at 24 hertz that is 2.5 a frame
        // on average, at 144 fewer than one.
        for (int frame = 0; frame < 10 * hertz; ++frame) steps += pacer.advance(1.0 / hertz);
        EXPECT_NEAR(steps, 600, 2) << hertz;
    }
}

TEST(FramePacer, JitterAtSixtyHertzSettlesToOneStepAFrame) {
    FramePacer pacer;
    for (int frame = 0; frame < 100; ++frame) {
        // The first frame is 2 ms short of a step and gives none; after that, long and short
        // frames give one each.
        const int steps = pacer.advance(FramePacer::stepSeconds + (frame % 2 ? 0.002 : -0.002));
        EXPECT_EQ(steps, frame == 0 ? 0 : 1) << frame;
    }
}

TEST(FramePacer, AStallIsNotMadeUpFor) {
    FramePacer pacer;
    EXPECT_EQ(pacer.advance(30), FramePacer::maxSteps);
    // What exceeded the cap was dropped, so no time is left over to pay out.
    EXPECT_EQ(pacer.advance(0), 0);
}

TEST(SystemLanguage, ComesFromTheLocaleName) {
    EXPECT_EQ(static_cast<int>(languageOfLocale("sv_SE.UTF-8")), 35);
    EXPECT_EQ(languageOfLocale("zh_TW"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(languageOfLocale("C.UTF-8"), SystemLanguage::English);
    EXPECT_EQ(static_cast<int>(languageOfLocale("fil_PH")), 42);
}

TEST(Md5, MatchesThePublishedDigest) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace engine
