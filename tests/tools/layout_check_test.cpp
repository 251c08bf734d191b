#include <fmt/format.h>

#include "engine/scene/component.h"
#include "tests/support/play_test.h"
#include "tools/playtest/layout.h"

namespace playtest {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// Slides along, as a thing that flies past does.
struct Drifter : Component {
    void onFrame() override { transform().setPosition(transform().position() + Vector3(3, 0, 0)); }
};

class LayoutCheck : public test::PlayTest {
protected:
    LayoutCheck() { types().alias<Drifter>("layout_drifter"); }

    std::vector<std::string> faults() {
        return layoutFaults([this] { step(); }, 30);
    }

    void show(std::string_view things, bool withBack = true) {
        loadScene(std::string(R"(
objects:
  - {name: camera, at: [0, 0, -100], Camera: {background: "#87ceeb"}}
  - {name: sky, at: [0, 0, 10], SpriteRenderer: {sprite: textures/white, size: [1024, 768], color: [.53, .81, .92]}}
)") + std::string(withBack ? back : "") +
                  std::string(things));
        step();
    }

    static constexpr std::string_view back =
        "  - {name: back, at: [-444, 316], BoxCollider: {size: [104, 104, 1]}, SpriteRenderer: {sprite: "
        "textures/white, "
        "size: 104}}\n";
    static constexpr std::string_view unseenEnd = "SpriteRenderer: {sprite: textures/white, size: 60, enabled: false}";
};

TEST_F(LayoutCheck, FindsACutButtonSceneryInTheCornerAndAPile) {
    show(R"(
  - {name: half_off, at: [480, 0], BoxCollider: {size: [100, 100, 1]}, SpriteRenderer: {sprite: textures/white, size: 100}}
  - {name: sun, at: [-380, 330, 5], SpriteRenderer: {sprite: textures/white, size: 80, color: [1, .85, 0]}}
  - {name: low, at: [0, -100], BoxCollider: {size: [100, 100, 1]}}
  - {name: high, at: [30, -90], BoxCollider: {size: [100, 100, 1]}}
)");
    const auto found = faults();
    ASSERT_EQ(found.size(), 4) << testing::PrintToString(found);
    EXPECT_THAT(found[0], HasSubstr("half_off is cut by the right edge"));
    EXPECT_THAT(found[1], HasSubstr("sun is in the back arrow's corner"));
    EXPECT_THAT(found[2], HasSubstr("low and high lie on one another"));
    EXPECT_THAT(found[3], HasSubstr("scenery is in the back arrow's corner"));
}

TEST_F(LayoutCheck, LeavesAloneWhatMovesWhatFillsTheScreenAndPiecesOnAPanel) {
    show(R"(
  - {name: cloud, at: [-420, 300, 5], SpriteRenderer: {sprite: textures/white, size: 90, color: [1, .85, 0]}, layout_drifter: {}}
  - {name: flying_in, at: [500, 0], BoxCollider: {size: [100, 100, 1]}, layout_drifter: {}}
  - {name: panel, at: [0, -250], BoxCollider: {size: [600, 200, 1]}}
  - {name: piece, at: [0, -250], BoxCollider: {size: [100, 100, 1]}}
  - {name: beside, at: [120, 100], BoxCollider: {size: [100, 100, 1]}}
  - {name: other, at: [0, 100], BoxCollider: {size: [100, 100, 1]}}
)");
    EXPECT_THAT(faults(), testing::IsEmpty());
}

// A tray drawn by an object of its own, and one painted into the backdrop and marked by an unseen box.
class TrayCheck : public LayoutCheck, public testing::WithParamInterface<std::string_view> {};

TEST_P(TrayCheck, FindsAPieceThatItsEdgeCutsAndPiecesThatTouch) {
    show(fmt::format(R"(
  - {{name: tray, at: [0, -300, 5], SpriteRenderer: {{sprite: textures/white, size: [800, 140], {}}}}}
  - {{name: whole, at: [-200, -300], BoxCollider: {{size: [100, 100, 1]}}, SpriteRenderer: {{sprite: textures/white, size: 100}}}}
  - {{name: cut, at: [380, -300], BoxCollider: {{size: [100, 100, 1]}}, SpriteRenderer: {{sprite: textures/white, size: 100}}}}
  - {{name: left, at: [-40, -300], BoxCollider: {{size: [100, 100, 1]}}, SpriteRenderer: {{sprite: textures/white, size: 100}}}}
  - {{name: right, at: [60, -290], BoxCollider: {{size: [100, 100, 1]}}, SpriteRenderer: {{sprite: textures/white, size: 100}}}}
  - {{name: above, at: [-200, -150], BoxCollider: {{size: [100, 100, 1]}}, SpriteRenderer: {{sprite: textures/white, size: 100}}}}
  - {{name: near, at: [-347, -300], BoxCollider: {{size: [100, 100, 1]}}, SpriteRenderer: {{sprite: textures/white, size: 100}}}}
)",
                     GetParam()));
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("cut is cut by the right edge of tray: drawn at 842,34 to 942,134"),
                                      HasSubstr("left and right touch in tray"),
                                      HasSubstr("near lies against the left edge of tray")));
}

INSTANTIATE_TEST_SUITE_P(DrawnOrPainted, TrayCheck, testing::Values("color: [1, 1, 1]", "enabled: false"));

// Ladders painted into the backdrop, marked by unseen boxes on their ends: one ends on the middle of another, and two
// cross with their ends apart.
TEST_F(LayoutCheck, FindsALadderThatEndsUnderAnother) {
    std::string ladders;
    for (const auto& [foot, top] : {std::pair{"-300, -200", "300, -200"},
                                    {"0, -180", "0, 100"},
                                    {"200, 0", "400, 250"},
                                    {"200, 250", "400, 0"}}) {
        ladders +=
            fmt::format("  - {{name: ladder, children: [{{name: foot, at: [{}], {}}}, {{name: top, at: [{}], {}}}]}}\n",
                        foot, unseenEnd, top, unseenEnd);
    }
    show(ladders);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("the foot of ladder at 512,204 lies under another ladder, from 212,184 "
                                                "to 812,184")));

    // One ladder reaches off the screen, and a second camera looks elsewhere: both ends of each are measured through
    // the camera that shows the board, and the second ladder's foot, below the first one's, lies under nothing.
    show(fmt::format(R"(
  - {{name: elsewhere, at: [0, 5000, -100], Camera: {{depth: 1, clear: Depth}}}}
  - {{name: ladder, children: [{{name: foot, at: [-300, -200], {0}}}, {{name: top, at: [-300, 1200], {0}}}]}}
  - {{name: ladder, children: [{{name: foot, at: [-300, -284], {0}}}, {{name: top, at: [-100, -300], {0}}}]}}
)",
                     unseenEnd));
    EXPECT_THAT(faults(), testing::IsEmpty());
}

TEST_F(LayoutCheck, FindsWhatIsTappedAsItPassesThroughTheCornerAndAScreenWithNoWayBack) {
    show(R"(
  - {name: bug, at: [-560, 300], BoxCollider: {size: [60, 60, 1]}, layout_drifter: {}}
  - {name: low_bug, at: [-560, -100], BoxCollider: {size: [60, 60, 1]}, layout_drifter: {}}
)");
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("bug passes through the back arrow's corner: taps at ")));

    show("  - {name: back, at: [-444, 500], BoxCollider: {size: [104, 104, 1]}}\n", false);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("there is no way back")));

    // A popup covers the arrow, which takes no taps, and has a way out of its own.
    show(R"(
  - {name: back, at: [-444, 316], BoxCollider: {size: [104, 104, 1], enabled: false}, SpriteRenderer: {sprite: textures/white, size: 104}}
  - {name: btn_close, at: [300, 200], BoxCollider: {size: [100, 100, 1]}}
)",
         false);
    EXPECT_THAT(faults(), testing::IsEmpty());
}

TEST_F(LayoutCheck, FindsTwoWaysBackThatTakeTapsAtOnce) {
    // The arrow of the screen beside, seen as a view passes, takes taps as well as this one's.
    show("  - {name: Button_BackFromNextScreen, at: [400, 200], BoxCollider: {size: [104, 104, 1]}}\n");
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("two ways back take taps at once: back at 16,648 to 120,752, "
                                                "Button_BackFromNextScreen at 860,532 to 964,636")));

    // One that takes no taps, one off the screen and a picture within the arrow leave it one way back.
    show(R"(
  - {name: Button_BackFromNextScreen, at: [480, 200], BoxCollider: {size: [104, 104, 1], enabled: false}}
  - {name: home, at: [700, 200], BoxCollider: {size: [104, 104, 1]}}
)");
    EXPECT_THAT(faults(), testing::IsEmpty());
}

TEST_F(LayoutCheck, FindsCarsThatCoverEachOtherAsTheyDrive) {
    // A car's place is its unseen box, which fits the car in a wider picture; those that pass side by side, or one
    // that stands while another drives over it, are left alone.
    show(R"(
  - {name: red, at: [-300, -100], children: [{name: car, SpriteRenderer: {sprite: textures/white, size: [60, 100], enabled: false}}], SpriteRenderer: {sprite: textures/white, size: 160, color: [1, 0, 0]}, layout_drifter: {}}
  - {name: blue, at: [-280, -80], children: [{name: car, SpriteRenderer: {sprite: textures/white, size: [60, 100], enabled: false}}], layout_drifter: {}}
  - {name: left, at: [0, 200], children: [{name: car, SpriteRenderer: {sprite: textures/white, size: [60, 100], enabled: false}}], layout_drifter: {}}
  - {name: right, at: [65, 200], children: [{name: car, SpriteRenderer: {sprite: textures/white, size: [60, 100], enabled: false}}], layout_drifter: {}}
  - {name: parked, at: [200, -300], children: [{name: car, SpriteRenderer: {sprite: textures/white, size: [60, 100], enabled: false}}]}
  - {name: passing, at: [150, -300], children: [{name: car, SpriteRenderer: {sprite: textures/white, size: [60, 100], enabled: false}}], layout_drifter: {}}
)");
    EXPECT_THAT(faults(),
                ElementsAre(HasSubstr(
                    "blue/car and red/car cover each other as they drive: 53% of one at 214,254 to 274,354 and ")));
}

TEST_F(LayoutCheck, LeavesTheScreenWhereTheAppBeginsWithoutAWayBack) {
    show("  - {name: door, at: [0, 0], BoxCollider: {size: [200, 200, 1]}}\n", false);
    EXPECT_THAT(faults(), testing::IsEmpty());
    show("  - {name: door, at: [0, 0], BoxCollider: {size: [200, 200, 1]}}\n", false);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("there is no way back")));
}

TEST_F(LayoutCheck, FindsTheLinesOfAPageInTheCorner) {
    show(
        "  - {name: page_line, at: [-162, 300, 5], SpriteRenderer: {sprite: textures/white, size: [700, 6], color: "
        "[.2, "
        ".2, .25]}}\n");
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("lines are drawn in the back arrow's corner: 4.")));
}

TEST_F(LayoutCheck, FindsABandWhereNothingIsDrawnOverTheClearColour) {
    // The sky stops 154 pixels above the bottom, as a lawn does that a view has passed; a haze over the band hides it
    // no more than the clear colour itself, and a sprite of the clear colour's own shade is drawn.
    loadScene(std::string(R"(
objects:
  - {name: camera, at: [0, 0, -100], Camera: {background: "#87ceeb"}}
  - {name: sky, at: [0, 154, 10], SpriteRenderer: {sprite: textures/white, size: [1024, 768], color: [.53, .81, .92]}}
  - {name: haze, at: [0, -350, 5], SpriteRenderer: {sprite: textures/white, size: [1024, 68], color: [1, 1, 1, .2]}}
)") + std::string(back));
    step();
    EXPECT_THAT(faults(),
                ElementsAre(HasSubstr(
                    "the view shows its clear colour, with nothing drawn: 20% of the picture, at 0,0 to 1024,154")));

    Scene::find("sky")->transform().setPosition({0, 0, 10});
    step();
    EXPECT_THAT(faults(), testing::IsEmpty());
}

TEST_F(LayoutCheck, FailsAScriptThatChecksAWrongPicture) {
    show("  - {name: half_off, at: [0, -400], BoxCollider: {size: [100, 100, 1]}}\n");
    try {
        play("check");
        FAIL() << "the check passed";
    } catch (const ScriptError& error) {
        EXPECT_THAT(error.what(), HasSubstr("half_off is cut by the bottom edge"));
    }
    show("");
    EXPECT_NO_THROW(play("check"));
}

}  // namespace
}  // namespace playtest
