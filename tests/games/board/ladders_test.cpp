/*
 * Plays a board game with dice and a fortune wheel through scripted taps and frame steps, and
 * checks what the scene, the saved stars and the log show afterwards. A test first opens a route,
 * which fills the fixture's handles, and then alternates tap scripts with waits that have a time
 * limit. A shared loop rolls the dice until a token has won and can call back during its waits, so
 * that a test can measure what happens in between. Positions are read from the game and compared
 * with marker objects in the scene.
 */
#include <functional>
#include <map>

#include "app/components/play_area.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "games/board/india/fortune_wheel.h"
#include "games/garage/star_score_screen.h"
#include "tests/support/play_test.h"
#include "vantu/button_x.h"

namespace tovemark::India {
namespace {

using engine::Scene;
using test::isNear;

// The handles are empty until open() has run, so a test calls it before anything else, and again
// after restart().
class Ladders : public test::PlayTest {
protected:
    void open(std::string_view route) {
        enter(route);
        // The game's root object carries the "(Clone)" suffix in one of the ways to open it, so
        // the active object decides the prefix. A wrong prefix would make the path lookups below
        // miss.
        root = isActive("ladders") ? "ladders/" : "ladders(Clone)/";
        game = find<DiceManager>(root + "game");
        wheel = game->ScriptObj_FortuneWheelScript;
    }

    // The marker is looked up by path under the root at each call, and the camera may be 0.01 off
    // on its way to rest.
    bool cameraAt(std::string_view marker) const {
        const Vector3 at = Scene::find(root + std::string(marker))->transform().position();
        return testing::Value(game->MainCam->transform().position(), isNear(at, 0.01f));
    }

    // Combines four signs that a tap on the dice would count: the overlay camera is on, the
    // collider takes touches, the move belongs to a child, and the dice has come to rest at its
    // lower position.
    bool diceWaits(bool twoPlayers) const {
        const auto& dice = game->Dice_Object;
        if (!game->SecCam->sceneObject().activeInHierarchy()) return false;
        if (!dice->getComponent<engine::Collider>()->enabled()) return false;
        // With one player, the other side's move can look the same, and the loop must not tap for
        // it. With two players a child plays both sides, so this check is skipped.
        if (!twoPlayers && !DiceManager::player1Moves()) return false;
        return testing::Value(dice->transform().localPosition(),
                              isNear(game->Dice_Object_LowerPosition->localPosition()));
    }

    // Either winning object ends the game, so callers that need to know who won read the position
    // of player 1 or 2.
    bool won() const {
        return game->Green_PlayerWinningObject->activeSelf() || game->Red_PlayerWinningObject->activeSelf();
    }

    /// Taps the dice whenever it waits for a child, until a token has won; holds every wheel to its result.
    void playGame(
        bool twoPlayers, const std::function<void()>& eachFrame = [] {}) {
        // Counts the rolls whose animation counter peaked at 12.
        int flickerRolls = 0;
        // The cap turns a game that never ends into the failure below the loop instead of a test
        // that hangs.
        for (int taps = 0; taps < 300; ++taps) {
            // A fatal assertion leaves only this function, which is why callers wrap the call in
            // ASSERT_NO_FATAL_FAILURE.
            ASSERT_TRUE(stepUntil(
                [&] {
                    // Running the callback inside the condition lets it see the state each time
                    // the wait checks it, not just at the end.
                    eachFrame();
                    return won() || diceWaits(twoPlayers);
                },
                40))
                << "the game waits for nothing";
            if (won()) {
                // A finished game must contain at least one roll that reached 12; a game whose
                // rolls all stopped short fails here.
                EXPECT_GT(flickerRolls, 0);
                return;
            }
            play("tap Button_DiceAnimation");
            int most = 0;
            // The result is ignored on purpose of the loop: a roll that yields no value within the
            // limit just leads to the next wait. The peak has to be sampled during the roll,
            // because the counter is not kept for later.
            stepUntil(
                [&] {
                    eachFrame();
                    most = std::max(most, game->animationCounter);
                    return DiceManager::DiceValueToBemoved > 0;
                },
                3);
            // The comparison adds 1 or 0. A roll that peaked at 11 adds nothing.
            flickerRolls += most == 12;
        }
        FAIL() << "nobody won";
    }

    // Ends in a slash, so that a child's path can be appended directly.
    std::string root;
    Handle<DiceManager> game;
    Handle<FortuneWheel> wheel;
};

TEST_F(Ladders, IsPlayedToTheFinishInBothModesByTouchesAndLeftForTheHub) {
    open("ladders");
    // The three games run in one opened scene, so the second and third also prove that going home
    // has reset the first.
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        const bool two = seed == 2;
        // Red is picked first in the two-player game, so that player 1 is red there and green in
        // the other two games.
        play(two ? "tap Button_Mode_DoublePlayer\nwait 0.8\ntap Button_Player_Red\ntap Button_Player_Green"
                 : "tap Button_Mode_SinglePlayer\nwait 0.8\ntap Button_Player_Green");
        ASSERT_TRUE(stepUntil([&] { return cameraAt("at_play"); }, 2));
        EXPECT_EQ(DiceManager::is_Green_Player_1, !two);
        ASSERT_NO_FATAL_FAILURE(playGame(two));
        // Both players are accepted as winner, since the seed and not the test decides the race.
        EXPECT_TRUE(game->position(1) == DiceManager::finish || game->position(2) == DiceManager::finish);
        ASSERT_TRUE(stepUntil([&] { return cameraAt("at_done"); }, 10));
        play("tap Button_GoHomeFrom_LevelCompletionScreen\nwait 0.8");
        EXPECT_TRUE(cameraAt("at_main"));
        // One sum covers both tokens: each has to be back at 0.
        EXPECT_EQ(game->position(1) + game->position(2), 0);
    }
    // Opened by this route, the game pays no stars even after a win; the garage route below does
    // pay.
    EXPECT_EQ(engine::Preferences::getInt("StarsCollected"), 0);
    play("tap Button_Quit");
    EXPECT_TRUE(stepUntil([] { return Scene::name() == "BoardGameScene"; }, 3));
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

// The colour choice keeps the back arrow, before and after the first child's pick, and it leads to a fresh choice.
TEST_F(Ladders, TheColourChoiceHasAWayBackToTheMainScreen) {
    open("ladders");
    // The empty string goes back before any pick, the second one after green has been taken.
    for (const char* picked : {"", "tap Button_Player_Green\n"}) {
        SCOPED_TRACE(picked);
        play(std::string("tap Button_Mode_DoublePlayer\nwait 0.8\n") + picked + "wait 0.5");
        // Screen y grows upwards here: 768 - 136 = 632, so the two limits pin the arrow to the top
        // left corner, within 136 of both edges.
        const engine::Vector2 back = pointOf("Button_GoHomeFrom_PlayerSelectionScreen");
        EXPECT_LT(back.x, 136);
        EXPECT_GT(back.y, 768 - 136);
        play("tap Button_GoHomeFrom_PlayerSelectionScreen\nwait 0.8");
        EXPECT_TRUE(cameraAt("at_main"));
        // Green must be on offer again, also in the round that had just picked it.
        EXPECT_TRUE(game->Player_IndicatorAT_PlayerSelectionScreen_Green->activeSelf());
    }
    // A pick left over from the rounds above would make one of these two taps count wrongly, and
    // the board would not open as expected.
    play("tap Button_Mode_DoublePlayer\nwait 0.8\ntap Button_Player_Red\ntap Button_Player_Green");
    EXPECT_TRUE(stepUntil([&] { return cameraAt("at_play"); }, 2));
}

// The first child's colour used to vanish from the second child's choice; it shows dark, as in four in a row.
TEST_F(Ladders, TheSecondChildSeesTheFirstOnesColourDarkAndCannotTakeIt) {
    // One screen is 4:3 and the other 16:9.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        restart(width, height);
        open("ladders");
        // Looks the figure up afresh at each call and addresses it by its full path, as both
        // buttons have a child of that name.
        const auto figureOf = [&](std::string_view button) {
            return find<engine::SpriteRenderer>(root + "select/" + std::string(button) + "/_AnimationChild/figure");
        };
        const auto takesTaps = [&](std::string_view button) {
            return Scene::find(root + "select/" + std::string(button))->getComponent<engine::Collider>()->enabled();
        };
        // The second visit starts from what the first left behind, so a colour that stayed dark or
        // dead after going home shows up.
        for (int visit = 0; visit < 2; ++visit) {
            SCOPED_TRACE(visit);
            play("tap Button_Mode_DoublePlayer\nwait 0.8\ntap Button_Player_Green\nwait 0.5");
            EXPECT_TRUE(isActive("Button_Player_Green")) << "it shows, not vanishes";
            EXPECT_EQ(figureOf("Button_Player_Green")->color(), engine::Color::black());
            EXPECT_FALSE(takesTaps("Button_Player_Green"));
            EXPECT_EQ(figureOf("Button_Player_Red")->color(), engine::Color::white());
            EXPECT_TRUE(takesTaps("Button_Player_Red"));
            // Were this tap accepted as the second child's pick, the camera would have left for
            // the board within the second.
            play("tap Button_Player_Green\nwait 1");
            EXPECT_TRUE(cameraAt("at_select")) << "the taken colour was taken again";
            play("tap Button_Player_Red\nwait 1");
            EXPECT_TRUE(cameraAt("at_play"));
            EXPECT_TRUE(DiceManager::is_Green_Player_1);
            play("tap Button_GoHomeFrom_PlayAreaScreen\nwait 1");
            // Free again for the next game.
            EXPECT_EQ(figureOf("Button_Player_Green")->color(), engine::Color::white());
            EXPECT_TRUE(takesTaps("Button_Player_Green"));
        }
    }
}

TEST_F(Ladders, TheBoardIsCentredAndTheDieWaitsOnScreenBesideItsSquares) {
    open("ladders");
    play("tap Button_Mode_SinglePlayer\nwait 0.8\ntap Button_Player_Green");
    // Waiting for the dice as well as the camera matters, because its bounds are only meaningful
    // once it is at rest.
    ASSERT_TRUE(stepUntil([&] { return cameraAt("at_play") && diceWaits(false); }, 4));
    // The board and the overlay with the die lie under two cameras: both are measured from their own camera.
    const Vector3 board = game->PlayAreaScreenPosition->position();
    const engine::Bounds die = game->Dice_Object->getComponent<engine::Collider>()->bounds();
    const Vector3 dieAt = die.center - game->SecCam->transform().position();
    // The limits start beyond any real coordinate, so that the first marker replaces all four.
    float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
    for (const auto& marker : game->allPosition) {
        const Vector3 at = marker->position() - board;
        left = std::min(left, at.x), right = std::max(right, at.x), low = std::min(low, at.y),
        high = std::max(high, at.y);
        // Two squares overlap only if they are close on both axes, so the larger gap decides. A
        // marker 2 to the side at the same height has a gap of 2, although its y gap is 0.
        const float apart = std::max(std::abs(at.x - dieAt.x), std::abs(at.y - dieAt.y));
        EXPECT_GT(apart, die.extents.x + 0.45f) << marker->sceneObject().name() << " lies under the die";
    }
    // Equal margins cancel out: outer markers at -4 and 4 add up to 0, whereas -4 and 5 would
    // leave 1.
    EXPECT_NEAR(left + right, 0, 0.01f);
    EXPECT_NEAR(low + high, 0, 0.01f);
    const float halfWidth = game->SecCam->orthographicSize() * 4 / 3;  // The narrowest screen.
    // Taking the absolute centre plus the half width checks the left and right edge in one go.
    EXPECT_LT(std::abs(dieAt.x) + die.extents.x, halfWidth);
}

// At a row's end the close view used to follow the token past the lawn, onto the screen beside it, or over bare lawn
// for half the screen; near the top the squares passed under the back arrow.
TEST_F(Ladders, TheCloseViewOnAWalkingTokenShowsTheSquaresAndKeepsThemClearOfTheBackArrow) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        restart(width, height);
        open("ladders");
        engine::Random::seed(1);
        play("tap Button_Mode_SinglePlayer\nwait 0.8\ntap Button_Player_Green");
        ASSERT_TRUE(stepUntil([&] { return cameraAt("at_play"); }, 2));
        const engine::Bounds lawn = Scene::find(root + "play/board")->getComponent<engine::SpriteRenderer>()->bounds();
        const auto& markers = game->allPosition;
        // Half the distance between the first two neighbouring markers, which is half a square's
        // side.
        const float half = distance(markers[0]->position(), markers[1]->position()) / 2;
        engine::Vector2 low{1e9f, 1e9f}, high = -low;
        for (const auto& marker : markers) {
            // The markers are centres, so each is widened by half a square; otherwise the outer
            // half of the border squares would not count.
            low = min(low, marker->position().xy() - engine::Vector2{half, half});
            high = max(high, marker->position().xy() + engine::Vector2{half, half});
        }
        const auto squares = engine::Rect::fromMinMax(low, high);
        const auto& camera = game->MainCam;
        // Each value keeps the worst overshoot seen. They start at 0, so a view that stays inside,
        // with a negative overshoot, leaves them unchanged.
        float pastTheLawn = 0, besideTheSquares = 0, underTheArrow = 0, tokenOutOfSight = 0;
        int closeFrames = 0;
        ASSERT_NO_FATAL_FAILURE(playGame(false, [&] {
            // Frames at the full zoomed-out size or beyond are not the close view and are left out
            // of the measurement.
            if (camera->orthographicSize() >= game->zoomOutValue) return;
            ++closeFrames;
            const Vector3 at = camera->transform().position();
            const float halfHeight = camera->orthographicSize(), halfWidth = halfHeight * camera->aspect();
            const auto view =
                engine::Rect::fromMinMax({at.x - halfWidth, at.y - halfHeight}, {at.x + halfWidth, at.y + halfHeight});
            // With the camera 3 from the lawn's centre, a half view of 4 and a half lawn of 6, the
            // view reaches 3 + 4 - 6 = 1 past the edge.
            pastTheLawn = std::max({pastTheLawn, std::abs(at.x - lawn.center.x) + halfWidth - lawn.extents.x,
                                    std::abs(at.y - lawn.center.y) + halfHeight - lawn.extents.y});
            // A view wider than the squares plus one square must show more than half a square of
            // lawn on some side, wherever it stands. It could not meet the limit tested below, so
            // it is skipped.
            if (view.width < squares.width + 2 * half) {
                besideTheSquares =
                    std::max({besideTheSquares, squares.xMin() - view.xMin(), view.xMax() - squares.xMax()});
            }
            const engine::Rect corner = playArea::backCorner(*camera);
            // The corner covers squares only if it reaches them both in height and in width, so
            // the smaller of the two overlaps counts; if either is negative, they do not touch.
            underTheArrow =
                std::max(underTheArrow, std::min(squares.yMax() - corner.yMin(), corner.xMax() - squares.xMin()));
            for (const auto& token : {game->Player_1, game->Player_2}) {
                // The camera is attached to the token it follows, so its parent tells which token
                // has to stay in sight.
                if (camera->transform().parent() != &token->transform()) continue;
                const Vector3 square = token->transform().position();
                tokenOutOfSight =
                    std::max({tokenOutOfSight, view.yMin() - (square.y - half), (square.y + half) - view.yMax(),
                              view.xMin() - (square.x - half), (square.x + half) - view.xMax()});
            }
        }));
        // Without a single close frame the four maxima would still be 0 and the checks below would
        // pass without having tested anything.
        EXPECT_GT(closeFrames, 0);
        EXPECT_LE(pastTheLawn, 0.01f) << "the close view reaches past the lawn";
        EXPECT_LE(besideTheSquares, half + 0.01f) << "the close view shows bare lawn beside the squares";
        EXPECT_LE(underTheArrow, 0.01f) << "the squares pass under the back arrow";
        EXPECT_LE(tokenOutOfSight, 0.01f) << "the followed token's square leaves the close view";
    }
}

TEST_F(Ladders, TheWheelSpinsAFewSecondsAndTheTokenWalksWhatItShows) {
    open("ladders");
    play("tap Button_Mode_DoublePlayer\nwait 0.8\ntap Button_Player_Green\ntap Button_Player_Red\nwait 3");
    // Squares that carry a token on to another one. From 6, a result of 3 lands on 9 and ends on
    // 31, and a result of 6 lands on 12 and falls back to 10.
    const std::map<int, int> jumps{{2, 21}, {3, 25}, {9, 31}, {12, 10}};
    for (int seed = 0; seed < 6; ++seed) {
        engine::Random::seed(seed);
        // Placing the token and calling the check by name starts the wheel without having to roll
        // the dice until a token gets there.
        game->CurrentPosition_Player_1 = 6;
        game->invoke("checkForAllPossibleExtraMovementsByPlayer_1", 0);
        ASSERT_TRUE(stepUntil([&] { return wheel->spinning(); }, 4));
        float spun = 0;
        ASSERT_TRUE(stepUntil(
            [&] {
                // Adds one frame of a sixtieth of a second for each check of the condition, so the
                // total is the length of the spin in seconds.
                spun += 1.0f / 60;
                return !wheel->spinning();
            },
            10));
        EXPECT_GT(spun, 2);
        EXPECT_LT(spun, 6);
        const int result = wheel->FinalValueReturnedByFortuneWheel;
        // The value is also 0 before the walk starts, so the wait is split in two: first for the
        // walk to begin, then for it to be used up.
        ASSERT_TRUE(stepUntil([] { return DiceManager::DiceValueToBemoved != 0; }, 4));
        ASSERT_TRUE(stepUntil([] { return DiceManager::DiceValueToBemoved == 0; }, 4));
        // Leaves time for a jump to another square after the walk itself has ended.
        stepSeconds(1.5f);
        const int landed = 6 + result;
        EXPECT_EQ(game->position(1), jumps.contains(landed) ? jumps.at(landed) : landed)
            << "the wheel showed " << result;
        EXPECT_THAT(game->FortuneWheel_Parent_Object->transform().localPosition(),
                    isNear(game->FortuneWheel_DownPosition->localPosition()));
        // Lets the rest of the turn play out before the next round sets the position again.
        stepSeconds(9);
    }
}

TEST_F(Ladders, HomeDuringASpinOrAWalkLeavesACleanBoardAndItSurvivesAMonkey) {
    open("ladders");
    for (int round = 0; round < 8; ++round) {
        play("tap Button_Mode_DoublePlayer\nwait 0.8\ntap Button_Player_Green\ntap Button_Player_Red\nwait 3");
        // Odd rounds are left during a spin or the walk after it, even rounds during or after a
        // dice roll.
        if (round % 2) {
            game->CurrentPosition_Player_1 = 6;
            game->invoke("checkForAllPossibleExtraMovementsByPlayer_1", 0);
        } else {
            play("tap Button_DiceAnimation");
        }
        // The wait grows from 1 s in round 0 to 5.2 s in round 7, so that the game is left at a
        // different moment each time.
        stepSeconds(0.6f * round + 1);
        const auto green =
            game->Player_IndicatorAT_PlayerSelectionScreen_Green->getComponentInChildren<engine::Renderer>();
        // Tinted by hand, so that white afterwards proves a reset and not just a button that was
        // never darkened.
        green->setColor({0.2f, 0.2f, 0.2f});
        // The long wait gives anything still scheduled the time to act, and the checks below would
        // then find a moved token or wheel.
        play("tap Button_GoHomeFrom_PlayAreaScreen\nwait 10");
        EXPECT_EQ(green->color(), engine::Color::white()) << "the colour buttons are white again";
        ASSERT_TRUE(cameraAt("at_main")) << round;
        EXPECT_FALSE(wheel->spinning());
        EXPECT_EQ(game->position(1) + game->position(2), 0) << "a walk went on behind the menu";
        EXPECT_THAT(game->FortuneWheel_Parent_Object->transform().localPosition(),
                    isNear(game->FortuneWheel_DownPosition->localPosition()));
        EXPECT_THAT(game->Player_Green->transform().localPosition(),
                    isNear(game->PlayerDefaultPosition_Green->localPosition()));
        EXPECT_THAT(game->Dice_Object->transform().localPosition(),
                    isNear(game->Dice_Object_LowerPosition->localPosition()));
    }
    play("tap Button_Mode_SinglePlayer\nwait 0.8\ntap Button_Player_Red\nwait 2\nmonkey 120");
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(Ladders, InTheGaragePaysFifteenStarsForTheChildsWin) {
    open("ladders_garage");
    const int stars = engine::Preferences::getInt("StarsCollected");
    bool childWon = false;
    // The other player may win a game, so up to eight seeds are tried until the child has won one.
    for (int seed = 1; seed <= 8 && !childWon; ++seed) {
        engine::Random::seed(seed);
        play("tap Button_Mode_SinglePlayer\nwait 0.8\ntap Button_Player_Green");
        ASSERT_NO_FATAL_FAILURE(playGame(false));
        childWon = game->position(1) == DiceManager::finish;
        ASSERT_TRUE(stepUntil([&] { return cameraAt("at_done"); }, 10));
        play("tap Button_GoHomeFrom_LevelCompletionScreen\nwait 0.8");
    }
    ASSERT_TRUE(childWon);
    // The exact sum also shows that the games lost before the child's win paid nothing.
    EXPECT_EQ(engine::Preferences::getInt("StarsCollected"), stars + 15);
    play("tap Button_Quit");
    ASSERT_TRUE(stepUntil([] { return isActive("game2:BoardGame2") && !isActive("ladders(Clone)"); }, 3));
    // The click goes through a library call that can be reached after the game is gone; an
    // unchanged number of sources shows that it left none behind.
    const auto sources = Scene::findComponents<engine::AudioSource>().size();
    vantu::ButtonXExtension::PlayButtonClickSound();
    EXPECT_EQ(Scene::findComponents<engine::AudioSource>().size(), sources) << "the game's click outlived it";
    // The game must open a second time from the garage, not just leave it in order.
    play("wait 0.5\ntap game2:BoardGame2\nuntil Button_Mode_SinglePlayer");
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace tovemark::India
