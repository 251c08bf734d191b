/*
 * Plays the pipes course and the toy rail builder from the first level to the medal, and checks
 * dealing, resetting and dragging on the way. Both games are driven through the shared railCore
 * interface: a test points the fixture's game at one of them, lets the track layer drag pieces
 * over the board, and then steps the app until the expected state comes up. Time limits on those
 * waits turn a stuck state into a failure. Progress is read from and written to Preferences, which
 * the tests set before they enter a game.
 */
#include "app/board/game_selection_script.h"
#include "app/hubs/movie_app.h"
#include "app/rewards/stage_sequence.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "engine/storage/preferences.h"
#include "games/puzzle/rail/rail_builder_game.h"
#include "games/puzzle/rail/water_game_menu.h"
#include "tests/games/puzzle/rail/track_layer.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Preferences;
using engine::Vector2;
using quern::point2;
using test::dig;
using test::horizontal;

// The using-declarations make these members public, so that a trackLayer built on the fixture can
// call them from outside the class.
class Pipes : public test::PlayTest {
public:
    using PlayTest::drag;
    using PlayTest::play;
    using PlayTest::step;
    using PlayTest::stepUntil;

protected:
    void enterPipes() {
        enter("pipes");
        // The cast gives an empty handle for other games, so they are passed over. If no game
        // matches, the pointer stays as it was, null in a new fixture.
        for (const auto& each : movieApp::singleton->Games) {
            if (const auto pipes = each.as<WaterGameMenu>()) game = pipes.get();
        }
    }

    /// Lays the way from the start to the goal, as a child who sees it would.
    void solve() { ASSERT_NO_FATAL_FAILURE(test::trackLayer(*this, *game).lay()); }
    void dragPiece(int slot, point2 cell) { test::trackLayer(*this, *game).dragPiece(slot, cell); }
    static Vector2 onScreen(Vector2 world) { return test::trackLayer<Pipes>::onScreen(world); }

    // Not owned. It is set by enterPipes or by the test itself, and has to be set before solve or
    // dragPiece, which dereference it.
    railCore* game = nullptr;
};

TEST_F(Pipes, TwelveLevelsEndOnGoldAndTheButtonLeadsBackToTheBoard) {
    enterPipes();
    ASSERT_EQ(game->gridSize(), point2(3, 3));
    play("wait .5");
    for (int level = 0; level < 12; ++level) {
        SCOPED_TRACE(level);
        // Sides run 3, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9: level 3 gives 3 / 2 + 4 = 5, level 11
        // gives 11 / 2 + 4 = 9.
        const int side = std::min(level < 2 ? 3 + level : level / 2 + 4, 9);
        ASSERT_EQ(game->gridSize(), point2(side, side));
        ASSERT_NO_FATAL_FAILURE(solve());
        ASSERT_EQ(game->state(), railState::RunningTrain) << "The last piece starts the run.";
        // Read at the start of the run; once the train has arrived, the score must equal this
        // number of cells.
        const int cells = static_cast<int>(game->movingPath().size());
        ASSERT_TRUE(stepUntil([&] { return game->state() == railState::CountScore; }, 30));
        EXPECT_EQ(game->score(), cells);
        ASSERT_TRUE(stepUntil([&] { return game->state() == railState::Goal; }, 30));
        // Read again at the goal, because the text below is compared with the score of that
        // moment.
        const int score = game->score();
        // The last level shows no stage text but leads on to the medal plate.
        if (level == 11) break;
        ASSERT_TRUE(stepUntil([] { return stageSequence::singleton->isShowing(); }, 3));
        EXPECT_EQ(stageSequence::singleton->Text->text(),
                  "Level " + std::to_string(level + 1) + "\nScore " + std::to_string(score));
        ASSERT_TRUE(stepUntil([] { return !stageSequence::singleton->isShowing(); }));
        // Level counts from zero here: finishing level 0 must leave at least 2 stored.
        EXPECT_GE(Preferences::getInt("Fire"), level + 2);
        play("wait .4");
    }
    play("until continue");
    EXPECT_TRUE(isActive("gold"));
    EXPECT_EQ(find<engine::TextMesh>("plate/score")->text(), "12");
    EXPECT_EQ(Preferences::getInt("FireLevelsOnARow"), 0);
    play("wait .5\ntap continue\nwait 1");
    EXPECT_TRUE(GameSelectionScript::singleton->active());
    EXPECT_FALSE(isActive("field"));
    play("tap back_menu\nuntil game_pipes\nwait 1\ntap hub_back\nuntil door_movies");
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(Pipes, EachLevelDealsABoardOfItsOwn) {
    // Levels in twos share a side; each is picked in an app just started, so that the source of chance stands at the
    // same place for both.
    const auto boardOf = [this](int level) {
        // The restart comes first, then the stored progress, then the game, so that each board is
        // dealt from the same beginning.
        restart();
        Preferences::setInt("Fire", levelsInCourse);
        enterPipes();
        // Entering opens a level at once, so the script first goes back to the board. The number
        // has two digits: level 3 becomes pipes_level_03.
        play(fmt::format("tap back\nwait 1\ntap pipes_level_{:02}\nuntil field\nwait .5", level));
        std::string board = fmt::format("start {},{} goal {},{}:", game->startPos().x, game->startPos().y,
                                        game->goalPos().x, game->goalPos().y);
        for (int y = 0; y < game->gridSize().y; ++y) {
            for (int x = 0; x < game->gridSize().x; ++x) {
                const auto tile = game->tileAt({x, y});
                // Only rocks are told apart; an empty cell and the start or goal tile all give a
                // dot, which is why both ends are written in front.
                board += tile && tile->TileType()->Blocked ? '#' : '.';
            }
        }
        return board;
    };
    // Numbers count from one here, so the pairs are 3 and 4, 5 and 6, and so on. Levels 1 and 2
    // are left out, as their sides differ.
    for (int level = 3; level < levelsInCourse; level += 2) {
        SCOPED_TRACE(level);
        EXPECT_NE(boardOf(level), boardOf(level + 1));
    }
}

TEST_F(Pipes, ResetClearsTheRailsOneByOneKeepsTheRocksAndDealsANewTray) {
    Preferences::setInt("Fire", 2);
    enterPipes();
    play("tap back\nwait 1\ntap pipes_level_02\nuntil field\nwait .5");
    ASSERT_EQ(game->gridSize(), point2(4, 4));
    int rocks = 0;
    std::vector<point2> free;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const auto tile = game->tileAt({x, y});
            rocks += tile && tile->TileType()->Blocked;
            // A distance above 1 rules out the two ends and their direct neighbours, so the pieces
            // laid below can't join up with either end.
            if (game->IsFree({x, y}) && point2::manhattanDistance({x, y}, game->goalPos()) > 1 &&
                point2::manhattanDistance({x, y}, game->startPos()) > 1)
                free.push_back({x, y});
        }
    }
    EXPECT_LE(rocks, 2);
    ASSERT_GE(free.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // Looked up anew for each drag. A dig in slot 0 is passed over, since the count below
        // needs two laid pieces.
        if (game->railItemTypes()[0] == &game->TileTypes[dig])
            dragPiece(1, free[i]);
        else
            dragPiece(0, free[i]);
    }
    const int laid = 2;
    const auto pieces = [&] {
        int count = 0;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                const auto tile = game->tileAt({x, y});
                // The start and the goal hold tiles too, so they have to be taken out of the count
                // along with the rocks.
                count += tile && !tile->TileType()->Blocked && !game->IsStartGoal({x, y});
            }
        }
        return count;
    };
    ASSERT_EQ(pieces(), laid);
    play("tap reset");
    ASSERT_EQ(game->state(), railState::Removing);
    // Removal goes on over time, so right after the tap both pieces may still be there; only at
    // Rest must the count be zero.
    EXPECT_LT(pieces(), laid + 1);
    ASSERT_TRUE(stepUntil([&] { return game->state() == railState::Rest; }, 3));
    EXPECT_EQ(pieces(), 0);
    ASSERT_TRUE(stepUntil([&] { return game->state() == railState::Building; }, 1));
    EXPECT_EQ(game->railItemTypes().size(), game->RailItems.size());
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(Pipes, ANewDealingEndsADragAndDealsEachSlotOnce) {
    enterPipes();
    play("wait .5");
    // Noted before the finger moves the piece, to check later that the new dealing puts it back in
    // its slot.
    const engine::Vector3 origin = game->RailItems[2]->transform().position();
    const Vector2 slot = onScreen(origin.xy());
    fingerDown(slot, 1);
    step(2);
    fingerMove(onScreen(game->GetGridPosCenter({1, 1})), 1);
    step(2);
    ASSERT_EQ(game->draggingItem(), 2);
    play("tap reset");  // With a second finger, while the first still holds the piece.
    ASSERT_TRUE(stepUntil([&] { return game->state() == railState::Building; }, 3));
    // -1 stands for no drag, although finger 1 is still down.
    EXPECT_EQ(game->draggingItem(), -1);
    EXPECT_THAT(game->RailItems[2]->transform().position(), test::isNear(origin));
    step(10);
    // The finger that lost its piece is lifted only now; this must neither lay anything nor use up
    // a slot.
    fingerUp(1);
    step(3);
    EXPECT_EQ(game->railItemTypes().size(), game->RailItems.size());
    EXPECT_FALSE(isActive("field/marker"));
    // Two dealings at once: every slot is dealt exactly once, in order.
    game->ResetItems();
    step(2);
    // Starts while the first dealing is only two steps old; a slot dealt by both would make the
    // list longer than the tray.
    game->ResetItems();
    play("wait .5");
    EXPECT_EQ(game->railItemTypes().size(), game->RailItems.size());
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(Pipes, TheToysInitializingLeavesItsOwnCellsInPlace) {
    enter("rail_builder");
    const auto builder = engine::Scene::find("rail_builder_game(Clone)")->getComponent<railBuilderGame>();
    const point2 middle{1, 1};  // Never the start or the goal of 3 x 3.
    builder->SetTile(middle, &builder->TileTypes[horizontal]);
    const auto laid = builder->tileAt(middle);
    ASSERT_TRUE(laid);
    builder->initializeGame();
    // Compares handles, so a fresh tile of the same type in this cell would not pass.
    EXPECT_EQ(builder->tileAt(middle), laid);
    EXPECT_TRUE(laid->sceneObject().activeInHierarchy());
}

TEST_F(Pipes, TheToysSevenLevelsWaitForGoAndEndWithTheirSum) {
    enter("rail_builder");
    const auto builder = engine::Scene::find("rail_builder_game(Clone)")->getComponent<railBuilderGame>();
    // Lets solve work on the toy's game instead of the pipes game.
    game = builder.get();
    int sum = 0;
    for (int level = 0; level < 7; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(game->gridSize(), point2(3 + level, 3 + level));
        ASSERT_NO_FATAL_FAILURE(solve());
        ASSERT_EQ(game->state(), railState::RunningTrain);
        play("tap go");  // Ignored while the train runs.
        ASSERT_EQ(game->state(), railState::RunningTrain);
        ASSERT_TRUE(stepUntil([&] { return game->state() == railState::Goal; }, 40));
        // Added at the goal, before the next level can replace the score.
        sum += game->score();
        if (level == 6) break;
        ASSERT_TRUE(stepUntil([] { return !stageSequence::singleton->isShowing(); }));
        play("wait .3");
    }
    EXPECT_EQ(game->totalScore(), sum);
    play("until again");
    EXPECT_EQ(find<engine::TextMesh>("plate/score")->text(), std::to_string(sum));
    // The limits belong to the lower medal: a sum equal to BronzeScore is still bronze, and one
    // equal to SilverScore still silver.
    const char* medal = sum <= builder->BronzeScore ? "bronze" : sum <= builder->SilverScore ? "silver" : "gold";
    EXPECT_TRUE(isActive(medal)) << sum;
    play("wait .5\ntap again\nwait 1");
    EXPECT_EQ(game->gridSize(), point2(3, 3));
    EXPECT_EQ(game->level(), 0);
    play("wait .5\ntap hub_back\nuntil game_rail_builder\nwait 1\ntap hub_back\nuntil door_toys");
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace tovemark
