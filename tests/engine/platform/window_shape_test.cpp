#include "engine/platform/window_shape.h"

#include <gtest/gtest.h>

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using windowShape::Size;

TEST(WindowShape, AWindowIsAsLargeAsFitsBetweenFourByThreeAndSixteenByNine) {
    const struct {
        Size area, window;
    } cases[] = {
        {{1280, 680}, {1209, 680}},    // 1280 x 720 less a task bar: wider than 16:9.
        {{1920, 1160}, {1920, 1160}},  // 16:10 less a task bar: within the range.
        {{1024, 728}, {1024, 728}},    // 4:3 less a title bar: a little wider than 4:3.
        {{2560, 1040}, {1849, 1040}},  // Ultra-wide: as high as it can be, at 16:9.
        {{1280, 1024}, {1280, 960}},   // 5:4: as wide as it can be, at 4:3.
        {{768, 1024}, {768, 576}},     // An upright tablet.
        {{1920, 1080}, {1920, 1080}},  // Exactly 16:9.
        {{0, 0}, {1, 1}},              // No area at all.
    };
    for (const auto& [area, window] : cases) {
        const Size got = windowShape::windowedSize(area.width, area.height);
        EXPECT_EQ(got, window) << area.width << 'x' << area.height << " gave " << got.width << 'x' << got.height;
        EXPECT_LE(got.width, std::max(area.width, 1));
        EXPECT_LE(got.height, std::max(area.height, 1));
    }
}

class WindowChoice : public test::EngineTest {};

TEST_F(WindowChoice, FullScreenUntilAWindowIsChosenWhichOutlastsARestart) {
    EXPECT_TRUE(windowShape::prefersFullscreen());
    windowShape::setPrefersFullscreen(false);
    restart();
    EXPECT_FALSE(windowShape::prefersFullscreen());
    windowShape::setPrefersFullscreen(true);
    restart();
    EXPECT_TRUE(windowShape::prefersFullscreen());
}

}  // namespace
}  // namespace engine
