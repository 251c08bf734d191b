#include <fmt/format.h>

#include <algorithm>

#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "games/puzzle/paint/canvas_game.h"
#include "quern/render/sprite_base.h"
#include "tests/support/play_test.h"
#include "tools/playtest/locator.h"

namespace tovemark {
namespace {

using engine::Color32;

/// How far the most colourful pixel of an area is from grey: 0 for white, grey and black.
int mostColour(const engine::Image& screen, const engine::Rect& area) {
    int most = 0;
    for (int y = std::max(0, int(area.yMin())); y < std::min(screen.height, int(area.yMax())); ++y) {
        for (int x = std::max(0, int(area.xMin())); x < std::min(screen.width, int(area.xMax())); ++x) {
            const Color32 pixel = screen.at(x, y);
            most = std::max(most, std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}));
        }
    }
    return most;
}

class ThePaintTools : public test::PlayTest, public testing::WithParamInterface<const char*> {
protected:
    ThePaintTools() { enter(GetParam()); }

    static canvasGame& game() { return *engine::Scene::findComponent<canvasGame>(); }

    /// The tool that each colour sign lies on, as the child sees it, within the rounded corners of its plate.
    static std::vector<engine::Rect> tools() {
        std::vector<engine::Rect> areas;
        for (const auto& sign : game().ColorableItems) {
            const engine::Rect tool = *playtest::screenArea(sign->transform().parent()->sceneObject());
            areas.push_back(
                engine::Rect::fromMinMax(tool.min() + tool.size() * 0.15f, tool.max() - tool.size() * 0.15f));
        }
        return areas;
    }
};

// The paint starts white, and no part of a tool may look like another colour then; the tips stay visible on white
// by their outline. A colour chosen shows on the tools.
TEST_P(ThePaintTools, ShowThePaintColourWhiteToo) {
    ASSERT_EQ(game().paintColor(), Color32::white());
    ASSERT_GE(game().ColorableItems.size(), 2u);
    const auto white = screenshot();
    for (const auto& sign : game().ColorableItems) EXPECT_EQ(sign->tint().withAlpha(255), Color32::white());
    for (const auto& tool : tools()) EXPECT_LT(mostColour(white, tool), 40);

    play("tap color_red");
    const Color32 red = game().paintColor();
    ASSERT_NE(red, Color32::white());
    for (const auto& sign : game().ColorableItems) EXPECT_EQ(sign->tint().withAlpha(255), red);
    const auto painted = screenshot();
    const auto tools = this->tools();
    EXPECT_TRUE(std::ranges::any_of(tools, [&](const auto& tool) { return mostColour(painted, tool) > 150; }));

    play("tap color_white");
    const auto again = screenshot();
    for (const auto& tool : tools) EXPECT_LT(mostColour(again, tool), 40);
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Games, ThePaintTools, testing::Values("paint", "garage_paint"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tovemark
