// The home screen and the hubs take a new window shape at once; a game keeps its screen until it ends.

#include "engine/graphics/screen.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Screen;

class WindowShape : public test::PlayTest {
protected:
    /// The window becomes wide, and a few frames pass.
    void widen() {
        Screen::setWindowSize(1280, 720);
        play("wait 0.2");
    }

    static bool isWide() { return Screen::width() == 1280 && Screen::height() == 720; }
};

TEST_F(WindowShape, TheHomeScreenAndTheHubsFollowAtOnceWithTheirButtonsAtTheEdges) {
    for (const char* scene : {"Home", "ToyApp", "PrizeRoom", "GarageScene"}) {
        SCOPED_TRACE(scene);
        restart(1024, 768);
        start(scene);
        play("wait 1");
        widen();
        EXPECT_TRUE(isWide());
        EXPECT_EQ(engine::Scene::name(), scene);
    }
    // The buttons that keep to a corner come along, and the doors spread.
    restart(1024, 768);
    start();
    widen();
    EXPECT_GT(pointOf("btn_info").x, 1200);
    play("tap door_toys\nuntil game_jigsaw\nwait 0.5");
    EXPECT_LT(pointOf("hub_back").x, 100);
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(WindowShape, AGameAndAnOpenPopupKeepTheShapeUntilTheyAreLeft) {
    enter("moles");
    widen();
    play("wait 1");
    EXPECT_EQ(Screen::width(), 1024);
    play("tap hub_back\nuntil game_moles\nwait 0.5");
    EXPECT_TRUE(isWide());

    play("tap hub_back\nuntil btn_lang\nwait 0.5\ntap btn_lang\nwait 0.5");
    Screen::setWindowSize(1024, 768);
    play("wait 0.5");
    EXPECT_TRUE(isWide());  // The popup stays as it opened.
    play("tap btn_close\nwait 1");
    EXPECT_EQ(Screen::width(), 1024);
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace tovemark
