/*
 * Drives the snake truck through its boards with taps and checks progress, carts, turns and
 * crashes. The menu object owns the current level and hands out its truck, while preferences carry
 * the next level, the last one cleared and the row of wins between boards. Routes come from a
 * shared helper, and the tests wait for the truck, the stage screen or the board before they go
 * on.
 */
#include "app/board/game_selection_script.h"
#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/storage/preferences.h"
#include "games/arcade/snake/snake_ladders_menu.h"
#include "games/arcade/snake/truck_script.h"
#include "tests/games/arcade/course_players.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Preferences;
using engine::Vector3;

using test::snakeRoutes;

// Makes play and step public, because the driver gets the fixture as an argument and works on it
// from outside the class.
class SnakeTruck : public test::PlayTest {
public:
    using PlayTest::play;
    using PlayTest::step;

protected:
    static Handle<SnakeLaddersMenu> menu() { return find<SnakeLaddersMenu>("snake_truck"); }

    /// Starts the level, and presses each turn in the cell before its grid point, until the truck stops.
    void drive(const std::vector<test::Turn>& turns) { test::snakeDriver(*this).drive(turns); }
};

TEST_F(SnakeTruck, EveryRouteDrivenByTouchesWinsAndTwelveInARowGiveGold) {
    enter("snake_truck");
    const auto all = snakeRoutes();
    // Fatal, since the loop below indexes the routes by level - 1.
    ASSERT_EQ(all.size(), 12u);
    for (int level = 1; level <= 12; ++level) {
        // Taken before the drive: after a win the menu moves on, and truck() would give the next
        // level's truck.
        const auto truck = menu()->truck();
        // A fatal check inside a helper only leaves the helper, so this macro is needed to stop
        // the test too.
        ASSERT_NO_FATAL_FAILURE(drive(all[static_cast<std::size_t>(level - 1)])) << level;
        ASSERT_TRUE(truck && truck->Win) << level;
        step();
        EXPECT_EQ(Preferences::getInt("SnakeLevelCleared"), level);
        // The last level leads to the end screen, so the stage checks below don't apply to it.
        if (level == 12) break;
        // The screen names the level just won while the preference already holds the next: after
        // level 3, "Level 3" and 4.
        EXPECT_EQ(stageSequence::singleton->Text->text(), "Level " + std::to_string(level));
        EXPECT_EQ(Preferences::getInt("SnakeLadders"), level + 1);
        ASSERT_TRUE(stepUntil([] { return !stageSequence::singleton->isShowing(); }));
        ASSERT_TRUE(menu()->truck()->sceneObject().activeInHierarchy());
    }
    play("until continue");
    EXPECT_TRUE(isActive("gold"));
    EXPECT_EQ(find<engine::TextMesh>("plate/score")->text(), "12");
    play("wait 1");
    EXPECT_TRUE(GameSelectionScript::singleton->active());
    EXPECT_EQ(Preferences::getInt("SnakeLevelsOnARow"), 0);
    play("tap continue\nwait 1\ntap back_menu\nuntil game_snake\nwait 1\ntap hub_back\nuntil door_movies");
}

TEST_F(SnakeTruck, TheLastLevelAloneCountsARowOfOneForBronze) {
    start();
    // Set before the menu opens, this is the value that eleven wins would leave, so Snake3_4 can
    // be picked directly.
    Preferences::setInt("SnakeLadders", 12);
    play(
        "tap door_movies\nuntil game_snake\nwait 0.3\ntap game_snake\nuntil back_menu\nwait 0.4\ntap Snake3_4\nuntil "
        "truck\nwait 0.5");
    const auto truck = menu()->truck();
    ASSERT_NO_FATAL_FAILURE(drive(snakeRoutes().back()));
    ASSERT_TRUE(truck->Win);
    play("until continue");
    // The score is the length of the row, here 1, while SnakeLevelCleared holds the level's
    // number, 12.
    EXPECT_EQ(find<engine::TextMesh>("plate/score")->text(), "1");
    EXPECT_TRUE(isActive("bronze"));
    EXPECT_EQ(Preferences::getInt("SnakeLevelCleared"), 12);
}

TEST_F(SnakeTruck, APickedUpCartJoinsOneLineLaterAndAWallBringsTheBoardBack) {
    enter("snake_truck");
    const auto truck = menu()->truck();
    play("tap 50%,55%");
    ASSERT_TRUE(stepUntil([&] { return !truck->TagingCartList.empty(); }));
    const auto cart = truck->TagingCartList.front();
    const auto picture = cart->sceneObject().getComponent<engine::SpriteRenderer>();
    // A cart that was picked up stays hidden while it waits, until TimesX shows that the truck has
    // passed the next line.
    EXPECT_FALSE(picture->enabled());
    const int line = truck->TimesX;
    ASSERT_TRUE(stepUntil([&] { return truck->TimesX > line; }));
    EXPECT_TRUE(picture->enabled());
    // The cart follows one 75-unit cell behind; the tolerance of 4 allows for movement within a
    // frame.
    EXPECT_NEAR(cart->transform().localPosition().x, truck->transform().localPosition().x - 75, 4);

    play("tap turn_left");  // Up at the next line, and on into the fence.
    ASSERT_TRUE(stepUntil([&] { return truck->Direction == Vector3{0, 1, 0}; }, 2));
    ASSERT_TRUE(stepUntil([] { return GameSelectionScript::singleton->active(); }, 10));
    EXPECT_FALSE(menu()->GameObj);
    EXPECT_EQ(Preferences::getInt("SnakeLevelsOnARow"), 0);
    play("wait 0.5\ntap Snake1_1\nuntil truck");
}

TEST_F(SnakeTruck, ALevelOutsideTheCoursePlaysTheLastAndCountsFromOneAgain) {
    enter("snake_truck");
    // The values just outside the course's range of 1 to 12.
    for (const int level : {0, 13}) {
        // The old board is destroyed and its handle cleared first, so the check below can only
        // pass on a newly loaded one.
        engine::destroy(std::exchange(menu()->GameObj, nullptr));
        menu()->Level = level;
        menu()->loadLevel();
        ASSERT_TRUE(menu()->GameObj) << level;
        // Compares just the eight characters of the board's name, whatever follows them.
        EXPECT_EQ(menu()->GameObj->name().substr(0, 8), "Snake3.4") << level;
        EXPECT_EQ(menu()->Level, 1) << level;
    }
}

TEST_F(SnakeTruck, ATurnPressedTwiceBeforeALineTakesTheLast) {
    enter("snake_truck");
    const auto truck = menu()->truck();
    // Both taps must land before the next grid line, where the pending turn is carried out.
    play("tap 50%,55%\nwait 0.2\ntap turn_left\ntap turn_right");
    ASSERT_TRUE(stepUntil([&] { return truck->Direction != Vector3{1, 0, 0}; }, 2));
    // Heading right, a right turn leads down; had the first tap counted, y would be 1.
    EXPECT_EQ(truck->Direction, (Vector3{0, -1, 0}));
    EXPECT_EQ(truck->CurrentTurn, TruckScript::TurningDirEnum::None);
    // The turn happens exactly on a line, so x is a whole multiple of 75 and stays so while the
    // truck drives down.
    EXPECT_EQ(std::fmod(truck->transform().localPosition().x, 75.f), 0);
}

}  // namespace
}  // namespace tovemark
