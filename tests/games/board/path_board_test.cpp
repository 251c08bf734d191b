/*
 * Plays a board game in which a wheel moves two trains and duels of rock, paper, scissors decide
 * where a train goes at a switch or a stop signal. The fixture opens the game, finds its state,
 * its menu and the info both share, and offers conditions that tell when the wheel or the hands
 * wait for a child. Some tests play by touch from the menu to the winner's screen. Others put a
 * train on a square and end a spin at a chosen angle, to reach one case quickly. Turns alternate,
 * so helpers that act on the current train depend on being called in the right turn.
 */
#include "games/board/india/path_board.h"

#include <regex>

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "games/board/india/main_screen.h"
#include "games/board/india/sounds.h"
#include "games/garage/star_score_screen.h"
#include "tests/support/play_test.h"
#include "vantu/input_x.h"

namespace tovemark::India {
namespace {

using engine::Scene;
using test::isNear;
using Square = GameState::step;

// Every test starts on the main screen, with the game itself not yet begun.
class PathBoard : public test::PlayTest {
protected:
    void SetUp() override {
        enter("path_board");
        game = find<GameState>(root + "game");
        menu = find<MainScreenAndPlayerSelect>(root + "game");
        // The info is reached through a static member, so it is read only after the scene has been
        // entered.
        info = GameInfo::A;
        ASSERT_TRUE(info);
    }

    // Takes a position, where the menu's and the board's resting places come from the info object.
    bool cameraAt(Vector3 rest) const { return testing::Value(info->mainCamTrans->position(), isNear(rest, 0.01f)); }

    /// From the main screen to the board; in one-player mode the computer takes the other colour.
    void begin(bool twoPlayers, bool firstGreen = true) {
        play(twoPlayers ? "tap TwoPlayer\nwait 0.8" : "tap OnePlayer\nwait 0.8");
        play(firstGreen ? "tap Green" : "tap Red");
        // With one player there is no second tap: the computer picks the colour left over about a
        // second later, and the wait below has to outlast that.
        if (twoPlayers) play(firstGreen ? "tap Red" : "tap Green");
        // The camera alone is not enough, as the game is enabled separately and does nothing
        // before that.
        ASSERT_TRUE(stepUntil([&] { return game->enabled() && cameraAt(info->PlayAreaScreenPos); }, 3));
    }

    // With two players both turns belong to a child; with one, player two is the computer.
    bool human() const {
        return info->gameMode == GameInfo::GameMode::TwoPlayer || game->turn == GameState::Player::one;
    }
    /// One of the game's buttons, which it switches on and off.
    Handle<engine::Collider> button(std::string_view name) const {
        // Only the colliders that the game lists itself are searched, by their exact name.
        for (const auto& collider : game->cols) {
            if (collider->name() == name) return collider;
        }
        // A misspelt name stops the test here, instead of handing an empty handle to a caller that
        // uses it at once.
        throw std::invalid_argument(std::string(name));
    }
    // Two switches have to agree: the library's input for the whole screen and the button's own
    // collider.
    bool inputOn(std::string_view name) const { return vantu::InputX::enabled() && button(name)->enabled(); }
    // Excludes the computer's turn, so a test never taps the wheel in its place.
    bool wheelWaits() const {
        return game->enabled() && game->timeToSpinWheel && !game->rotate && human() && inputOn("Wheel");
    }
    // Rock stands for all three hands. It needs no check of the turn, because the hands' colliders
    // stay off while the computer duels.
    bool handsWait() const { return game->RPSGame->activeSelf() && inputOn("Rock"); }
    // The screen can be switched on before the camera has reached it, so both are required.
    bool finished() const { return game->winScreen->activeSelf() && cameraAt(info->WinnerScreenPos); }

    std::string lastInfos() const {
        auto infos = log.infos();
        // Errors are appended after the infos, so they are among the last entries that the next
        // statement keeps.
        for (const auto& error : log.errors()) infos.push_back("ERROR " + error);
        // Taking the smaller of 12 and the size keeps the start from falling before the beginning
        // of a short log.
        return testing::PrintToString(
            std::vector(infos.end() - std::min<std::ptrdiff_t>(12, std::ssize(infos)), infos.end()));
    }

    // Gathers the values that decide whose move it is and what the game waits for, for the message
    // of a wait that timed out.
    std::string state() const {
        return "enabled " + std::to_string(game->enabled()) + " spin " + std::to_string(game->timeToSpinWheel) +
               " rotate " + std::to_string(game->rotate) + " turn " + std::to_string(static_cast<int>(game->turn)) +
               " input " + std::to_string(vantu::InputX::enabled()) + " wheel " +
               std::to_string(button("Wheel")->enabled()) + " duel " + std::to_string(game->duelGoesOn()) + " at " +
               std::to_string(game->indexOf(game->currentPlayerStep())) + " indicator " +
               std::to_string(game->turnIndicator->activeSelf()) + " menu " + std::to_string(menu->enabled()) + " p2 " +
               std::to_string(game->indexOf(game->Player2Pos)) + " scale " + std::to_string(engine::Time::scale()) +
               " t " + std::to_string(engine::Time::time()) + " y " +
               std::to_string(game->turnIndicator->transform().localPosition().y);
    }

    /// Taps the hand that beats the hidden one, or loses to it.
    void pickAgainst(bool win) {
        // Reads the hidden hand from the game, so the outcome is certain and a draw cannot happen.
        // Call it only while the hands wait.
        const std::string& hidden = game->randomSelected;
        // Against "rock" the winning tap is Paper and the losing one Scissor; anything but "rock"
        // and "paper" counts as scissors.
        const char* beater = hidden == "rock" ? "Paper" : hidden == "paper" ? "Scissor" : "Rock";
        const char* loser = hidden == "rock" ? "Scissor" : hidden == "paper" ? "Rock" : "Paper";
        play(std::string("tap ") + (win ? beater : loser));
    }

    /// Plays a duel to its end by touch, winning or losing every game.
    void fightDuel(bool win) {
        // Expects that the train is already at a switch or signal. The fatal assertions leave just
        // this function, so callers check for them.
        ASSERT_TRUE(stepUntil([&] { return handsWait(); }, 5)) << "no duel opens";
        // The hidden hand turns opaque once the overlay has faded in.
        ASSERT_TRUE(stepUntil([&] { return game->randomObject->color().a == 1; }, 2));
        EXPECT_EQ(game->curtainMaterial->color().a, 1) << "the hidden hand shows through the curtain";
        // Without draws two picks settle a duel, so six is a generous cap that stops a duel which
        // never ends.
        for (int picks = 0; picks < 6 && game->duelGoesOn(); ++picks) {
            // The duel may end during this wait, so the wait accepts either outcome and the next
            // line looks again before it taps.
            ASSERT_TRUE(stepUntil([&] { return handsWait() || !game->duelGoesOn(); }, 8));
            if (game->duelGoesOn()) pickAgainst(win);
            // Gives the game time to take the pick; otherwise the next wait could still see the
            // hands of the game just played.
            stepSeconds(0.5f);
        }
        ASSERT_TRUE(stepUntil([&] { return !game->duelGoesOn(); }, 10));
    }

    /// Puts the train of this turn on a square, as a walk would have left it.
    void standOn(Square* square) {
        // Both the square and the visible position are set. With the square alone the train would
        // still stand elsewhere on the screen, and checks of its position would start from there.
        game->setCurrentPlayerStep(square);
        game->currentPlayerTrans()->setPosition(square->pos + game->offset());
    }

    /// Ends a spin at once on the wheel's angle: the frame after the last of a real spin.
    void spinTo(float angle) {
        // The callers use 0 for three steps, 60 for one and 100 for two, according to the table
        // that the test of stepsAt() checks.
        game->Wheel->setLocalEulerAngles({0, 0, angle});
        // No turn is left to add, so the wheel ends on exactly the angle given.
        game->delta = 0;
        game->timer = 1;
        game->rotate = true;
        step();
    }

    /// Taps the wheel, the hands or nothing, whatever waits for a child, until a train has won.
    void playToTheEnd() {
        for (int turns = 0; turns < 400; ++turns) {
            // The long limit has to cover whole turns of the computer, including its spins and
            // duels, in which nothing waits for a child.
            ASSERT_TRUE(stepUntil([&] { return finished() || wheelWaits() || handsWait(); }, 120))
                << "the game waits for nothing: " << state() << lastInfos();
            if (finished()) return;
            if (handsWait()) {
                // The hand comes from the engine's generator, so the test's seed fixes these picks
                // too. The range yields the indices 0 to 2.
                play(std::array{"tap Rock", "tap Paper", "tap Scissor"}[engine::Random::range(0, 3)]);
            } else {
                play("tap Wheel");
            }
        }
        FAIL() << "nobody won";
    }

    // Paths below this prefix reach the game's own objects and not those of the hub around it.
    std::string root = "train(Clone)/";
    Handle<GameState> game;
    Handle<MainScreenAndPlayerSelect> menu;
    Handle<GameInfo> info;
};

TEST_F(PathBoard, IsPlayedToTheEndInBothModesByTouchesUnderSeveralSeeds) {
    const int stars = engine::Preferences::getInt("StarsCollected");
    int paid = 0;
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        // Seeds 1 and 3 play against the computer and 2 and 4 with two children; in seed 3 the
        // child is red.
        const bool two = seed % 2 == 0;
        ASSERT_NO_FATAL_FAILURE(begin(two, seed != 3));
        ASSERT_NO_FATAL_FAILURE(playToTheEnd());
        // The turn stays with the winner once the game is over, so it has to be read before the
        // reset. A win among two children is not paid.
        const bool childWon = game->turn == GameState::Player::one && !two;
        EXPECT_EQ(game->currentPlayerStep(), game->square(GameState::endSquare));
        // The expected pay is summed up and compared once after all games, so a payment that comes
        // late is still counted.
        if (childWon) paid += 15;
        stepSeconds(1);
        play("tap ResetGame\nwait 0.8");
        EXPECT_TRUE(cameraAt(info->MainScreenPos));
        EXPECT_TRUE(menu->enabled());
        EXPECT_FALSE(game->enabled());
        // The reset already holds while the menu shows, before a new game begins.
        EXPECT_EQ(game->Player1Pos, game->square(0));
        stepSeconds(4);
    }
    EXPECT_EQ(engine::Preferences::getInt("StarsCollected"), stars + paid);
    play("tap Quit");
    ASSERT_TRUE(stepUntil([] { return isActive("game5:Train") && !isActive("train(Clone)"); }, 3));
    // The input switch belongs to the library and outlives the game: left off, it would make the
    // hub deaf as well.
    EXPECT_TRUE(vantu::InputX::enabled());
    // The second opening shows that leaving the hub's game has left nothing that blocks a new one.
    play("wait 0.5\ntap game5:Train\nuntil OnePlayer\nwait 0.5");
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(PathBoard, ASpinLastsFiveSecondsAndTheTrainWalksWhatTheWheelShows) {
    // The pairs sit on both sides of each border. An angle on a border belongs to the next sector,
    // as 30 gives 1 and 90 gives 2, except at 210, which still gives 3 while 210.1 gives 1.
    const std::pair<float, int> table[] = {{0, 3},      {29.9f, 3},  {30, 1},  {89.9f, 1},  {90, 2},
                                           {149.9f, 2}, {150, 3},    {210, 3}, {210.1f, 1}, {266.9f, 1},
                                           {267, 2},    {326.9f, 2}, {327, 3}, {359.9f, 3}};
    for (const auto& [angle, steps] : table) EXPECT_EQ(GameState::stepsAt(angle), steps) << angle;

    ASSERT_NO_FATAL_FAILURE(begin(true));
    // Each spin hands the turn on, so the six rounds test both trains in alternation.
    for (int seed = 0; seed < 6; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        ASSERT_TRUE(stepUntil([&] { return wheelWaits(); }, 6));
        standOn(game->square(0));
        // Train and offset are kept from before the spin, because by the time of the checks the
        // turn, and with it the current train, has changed.
        const Handle<Transform> train = game->currentPlayerTrans();
        const Vector3 offset = game->offset();
        play("tap Wheel");
        ASSERT_TRUE(stepUntil([&] { return game->rotate; }, 1));
        const float before = game->Wheel->localEulerAngles().z;
        int frames = 0;
        // The cap of 600 frames, 10 s at 60 a second, ends the loop if the wheel never stops; the
        // check of the duration then fails.
        while (game->rotate && frames < 600) {
            step();
            ++frames;
        }
        // Five seconds are 300 frames, and the tolerance allows about 6 more or fewer.
        EXPECT_NEAR(frames / 60.0f, 5, 0.1f);
        const float angle = game->Wheel->localEulerAngles().z;
        // A wheel that stands still would also pass the walk's checks, so it must have moved.
        EXPECT_NE(angle, before);
        const int shown = GameState::stepsAt(angle);
        // A step takes at most 0.6 s here: after a spin of 3 the test waits 1.8 + 0.2 = 2 s.
        stepSeconds(0.6f * shown + 0.2f);
        EXPECT_THAT(train->position(), isNear(game->square(shown)->pos + offset, 0.001f))
            << "the wheel showed " << shown;
        // The turn has already passed on, so the train that walked belongs to the player who is
        // not on turn.
        EXPECT_EQ(game->indexOf(game->turn == GameState::Player::one ? game->Player2Pos : game->Player1Pos), shown);
    }
}

TEST_F(PathBoard, StopsOnTheFirstSwitchAfterFourStepsAndTheDuelSendsItOnGreenOrRed) {
    ASSERT_NO_FATAL_FAILURE(begin(true));
    // The first pass wins player one's duel, the second loses it; the rest of the pass is the
    // same.
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win);
        ASSERT_TRUE(stepUntil([&] { return wheelWaits(); }, 6));
        // The positions below are written for player one first, so the pass must not begin in the
        // other turn.
        ASSERT_EQ(game->turn, GameState::Player::one);
        standOn(game->square(0));
        spinTo(0);  // 3 steps.
        ASSERT_TRUE(stepUntil([&] { return game->turn == GameState::Player::two && wheelWaits(); }, 6));
        EXPECT_EQ(game->Player1Pos, game->square(3));
        // Player two is moved away from the first switch, so that its turn passes without a duel.
        standOn(game->square(10));
        spinTo(60);  // 1 step.
        ASSERT_TRUE(stepUntil([&] { return game->turn == GameState::Player::one && wheelWaits(); }, 6));
        spinTo(60);
        // Long enough for the one step, while the duel is still opening.
        stepSeconds(0.7f);
        EXPECT_EQ(game->Player1Pos, game->switch1.get()) << "after 3 and 1 the train stands on the first switch";
        EXPECT_THAT(game->Player1Trans->position(), isNear(game->switch1->pos + game->offset(), 0.001f));
        ASSERT_NO_FATAL_FAILURE(fightDuel(win));
        stepSeconds(0.6f);
        // A won duel sends the train on to square 4, a lost one to square 24 on the other branch.
        const int target = win ? 4 : 24;
        EXPECT_EQ(game->indexOf(game->Player1Pos), target);
        EXPECT_THAT(game->Player1Trans->position(), isNear(game->square(target)->pos + Vector3{-0.1f, 0.45f, -1}));
        EXPECT_EQ(game->won, win);
        // A spin of 3 from square 2 stops on the switch too: the third step is dropped.
        ASSERT_TRUE(stepUntil([&] { return game->turn == GameState::Player::two && wheelWaits(); }, 8));
        standOn(game->square(2));
        // Three steps are asked for, yet only two are walked: one to square 3 and one to the
        // switch.
        spinTo(0);
        stepSeconds(1.5f);
        EXPECT_EQ(game->Player2Pos, game->switch1.get());
        ASSERT_NO_FATAL_FAILURE(fightDuel(true));
        EXPECT_EQ(game->indexOf(game->Player2Pos), 4);
        // Only the squares are reset; the visible trains are moved when the next pass calls
        // standOn().
        game->Player1Pos = game->Player2Pos = game->square(0);
    }
}

TEST_F(PathBoard, ADuelIsTheBestOfThreeAndADrawIsPlayedAgain) {
    // A duel is written as a string of picks, so "dwdlw" means a draw, a win, a draw, a loss and a
    // win.
    struct Case {
        const char* games;  ///< Won, lost or drawn, one letter a pick.
        bool won;
    };
    // The cases cover a duel decided in two games, one that needs the third, and draws at the
    // start and between counted games.
    for (const Case& c : {Case{"ww", true}, Case{"ll", false}, Case{"wlw", true}, Case{"lwl", false},
                          Case{"dwdlw", true}, Case{"ldl", false}}) {
        SCOPED_TRACE(c.games);
        // Each case has a game of its own and goes back to the menu at its end, so no score
        // carries over.
        ASSERT_NO_FATAL_FAILURE(begin(true));
        ASSERT_TRUE(stepUntil([&] { return wheelWaits(); }, 6));
        // The square right before the first switch, so a spin of one step opens the duel.
        standOn(game->square(3));
        spinTo(60);
        ASSERT_TRUE(stepUntil([&] { return handsWait() && game->randomObject->color().a == 1; }, 5));
        int counted = 0;
        for (const char* outcome = c.games; *outcome; ++outcome) {
            ASSERT_TRUE(stepUntil([&] { return handsWait(); }, 8)) << "no game after " << counted;
            // A copy, since the game chooses a new hidden hand for the next round.
            const std::string hidden = game->randomSelected;
            if (*outcome == 'd') {
                // The buttons are named like the hands but with a capital: "rock" becomes "Rock".
                // Tapping the same hand makes the draw.
                play("tap " + std::string(1, static_cast<char>(std::toupper(hidden[0]))) + hidden.substr(1));
            } else {
                pickAgainst(*outcome == 'w');
            }
            // Seeing the hands switched off first keeps the next wait from taking the old, still
            // active hands for a new round.
            ASSERT_TRUE(stepUntil([&] { return !inputOn("Rock"); }, 1)) << "the pick is not taken";
            // The hands fade, the curtain opens and the picked or hidden hand blinks.
            ASSERT_TRUE(stepUntil([&] { return game->gameCount > counted || handsWait() || !game->duelGoesOn(); }, 8));
            if (*outcome == 'd') {
                EXPECT_EQ(game->gameCount, counted) << "a draw counts";
                // The flag is set for a draw before any counted game. In "dwdlw" the first draw
                // finds 0 games counted and sets it, the second finds 1 and does not.
                EXPECT_EQ(game->sameFirstTime, counted == 0);
                continue;
            }
            // The number of games counted before this one is also the index of its mark on the
            // score board, so the check comes before the increment.
            EXPECT_EQ(game->scores[static_cast<std::size_t>(counted)]->sprite(),
                      *outcome == 'w' ? game->greenTexture : game->redTexture);
            ++counted;
            EXPECT_EQ(game->gameCount, counted);
        }
        // Accepts a new round too, so that a duel that should be over fails on the next line with
        // a clear message and not by a timeout.
        ASSERT_TRUE(stepUntil([&] { return !game->duelGoesOn() || handsWait(); }, 10));
        EXPECT_FALSE(game->duelGoesOn()) << "the duel goes on after " << counted << " games";
        EXPECT_EQ(game->won, c.won);
        stepSeconds(0.6f);
        EXPECT_EQ(game->indexOf(game->Player1Pos), c.won ? 4 : 24);
        ASSERT_TRUE(stepUntil([&] { return wheelWaits(); }, 6));
        play("tap play/Back\nwait 1");
    }
}

// A switch sends the loser another way, but a stop signal holds the train until a duel is won.
// This test loses twice and then wins.
TEST_F(PathBoard, ALostDuelAtAStopSignalReopensAtTheNextTurnWithoutASpin) {
    ASSERT_NO_FATAL_FAILURE(begin(true));
    ASSERT_TRUE(stepUntil([&] { return wheelWaits(); }, 6));
    standOn(game->square(35));
    spinTo(100);  // 2 steps: 36, then the stop signal.
    ASSERT_TRUE(stepUntil([&] { return handsWait(); }, 5));
    EXPECT_EQ(game->Player1Pos, game->stop1.get());
    bool stopMedal = false;
    ASSERT_NO_FATAL_FAILURE(fightDuel(false));
    EXPECT_EQ(game->Player1Pos, game->stop1.get()) << "a lost duel keeps the train at the signal";

    // Player two spins, far from any duel; then player one's turn opens the duel at once.
    ASSERT_TRUE(stepUntil([&] { return game->turn == GameState::Player::two && wheelWaits(); }, 6));
    // Puts player two where its spin leads to no duel, so the turn comes back to player one.
    standOn(game->square(19));
    play("tap Wheel");
    ASSERT_TRUE(stepUntil([&] { return game->turn == GameState::Player::one; }, 12));
    // Remembered to prove that the wheel stands still while the second duel opens.
    const float angle = game->Wheel->localEulerAngles().z;
    ASSERT_TRUE(stepUntil([&] { return game->RPSGame->activeSelf(); }, 6));
    EXPECT_FALSE(game->timeToSpinWheel);
    EXPECT_FALSE(game->rotate);
    EXPECT_EQ(game->Wheel->localEulerAngles().z, angle);
    ASSERT_TRUE(stepUntil([&] { return handsWait(); }, 5));
    // Like fightDuel() with lost games, but advancing frame by frame after each pick, so that the
    // medal can be seen while it shows.
    for (int picks = 0; picks < 6 && game->duelGoesOn(); ++picks) {
        ASSERT_TRUE(stepUntil([&] { return handsWait() || !game->duelGoesOn(); }, 8));
        if (game->duelGoesOn()) pickAgainst(false);
        while (game->duelGoesOn() && !game->splashScreen->activeSelf() && !handsWait()) step();
        // The medal shows only for a while, so one sighting in any round is kept until the check
        // after the loop.
        stopMedal |= game->splashScreen->activeSelf() && game->medal->sprite() == game->stopMedal;
    }
    EXPECT_TRUE(stopMedal);
    EXPECT_EQ(game->Player1Pos, game->stop1.get());

    // Won, it goes on to square 15.
    ASSERT_TRUE(stepUntil([&] { return game->turn == GameState::Player::two && wheelWaits(); }, 6));
    standOn(game->square(19));
    play("tap Wheel");
    // Turn and hands are awaited together, since the signal opens the duel without a tap on the
    // wheel.
    ASSERT_TRUE(stepUntil([&] { return game->turn == GameState::Player::one && handsWait(); }, 20));
    ASSERT_NO_FATAL_FAILURE(fightDuel(true));
    stepSeconds(0.6f);
    EXPECT_EQ(game->indexOf(game->Player1Pos), 15);
}

TEST_F(PathBoard, TheColourChoiceGivesTheComputerTheOtherColourAndBackCancelsItsPick) {
    // The menu wires the shared sources as it starts; "Play" by name plays a clip there.
    ASSERT_TRUE(Sounds::X);
    EXPECT_EQ(Sounds::X->source, info->audioSource);
    // The message finds the method by its name as text, so renaming the method would break the
    // call without an error from the compiler.
    Sounds::X->sceneObject().sendMessage("Play", info->same);
    EXPECT_EQ(info->audioSource->clip(), info->same);
    EXPECT_TRUE(info->audioSource->isPlaying());

    struct Case {
        const char* taps;
        bool pending;  ///< The computer's pick is still to come.
        GameInfo::PlayerColor second;
    };
    // Together with the 0.05 s added below, the first case stops at 0.95 s, just before the
    // computer picks. In the second the child takes the remaining colour itself while that pick is
    // still due.
    const Case cases[] = {
        {"tap OnePlayer\nwait 0.8\ntap Green\nwait 0.9", true, GameInfo::PlayerColor::Red},  // It picks after 1 s.
        {"tap OnePlayer\nwait 0.8\ntap Red\nwait 0.3\ntap Green", false, GameInfo::PlayerColor::Green},
        {"tap TwoPlayer\nwait 0.8\ntap Red\nwait 1.5\ntap Green", false, GameInfo::PlayerColor::Green},
        {"tap OnePlayer\nwait 0.8\ntap Green\nwait 0.3", true, GameInfo::PlayerColor::Red},  // Back follows.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        play(std::string(c.taps) + "\nwait 0.05");
        if (c.pending) {
            EXPECT_TRUE(menu->enabled());
            EXPECT_FALSE(game->enabled());
            EXPECT_FALSE(isActive("select/Green"));
            EXPECT_TRUE(isActive("select/Red"));
            EXPECT_EQ(menu->picked(), 1);
            // The last case leaves the loop with the computer's pick still due, and the steps
            // after the loop then go back at that moment.
            if (&c == &cases[std::size(cases) - 1]) break;
            // Moves the clock from 0.95 s to 1.15 s after the child's pick, past the moment when
            // the computer picks.
            play("wait 0.2");
        }
        EXPECT_TRUE(game->enabled());
        EXPECT_FALSE(menu->enabled());
        // Waits past the second after which the computer would pick, so a pick that had not been
        // cancelled would raise the count to 3.
        stepSeconds(1.2f);
        EXPECT_EQ(menu->picked(), 2) << "a pick still pending when the second colour came";
        EXPECT_EQ(info->Player2Color, c.second);
        // Compares the two colours as well, so that neither player keeps the other's from an
        // earlier case.
        EXPECT_NE(info->Player1Color, info->Player2Color);
        EXPECT_EQ(info->Player2Rend->sprite(),
                  c.second == GameInfo::PlayerColor::Green ? menu->greenPlayer : menu->redPlayer);
        play("tap play/Back\nwait 1");
        ASSERT_TRUE(cameraAt(info->MainScreenPos));
    }
    play("tap select/Back\nwait 1");
    // Back cancelled the computer's pick, and the colours come back 1.2 s after it.
    stepSeconds(0.3f);
    // By now 1.3 s have passed since Back, enough for the computer's cancelled pick to have come
    // and for the colours to be back.
    EXPECT_TRUE(cameraAt(info->MainScreenPos));
    EXPECT_FALSE(game->enabled());
    EXPECT_TRUE(isActive("select/Green") && isActive("select/Red"));
    EXPECT_EQ(menu->picked(), 0);
}

TEST_F(PathBoard, TheTurnAndTheDuelLogTheirStepsAndAWonGameBlinksThePickedHandOut) {
    ASSERT_NO_FATAL_FAILURE(begin(true));
    ASSERT_TRUE(stepUntil([&] { return wheelWaits(); }, 6));
    standOn(game->square(3));
    spinTo(60);  // 1 step: onto the first switch.
    ASSERT_TRUE(stepUntil([&] { return handsWait(); }, 5));
    ASSERT_TRUE(stepUntil([&] { return game->randomObject->color().a == 1; }, 2));  // Faded in.
    // An empty choice is the sign that no hand has been picked yet, and the wait after the pick
    // relies on it.
    ASSERT_TRUE(game->userSelected.empty());
    pickAgainst(true);
    ASSERT_TRUE(stepUntil([&] { return !game->userSelected.empty(); }, 1));
    // The renderer is chosen by what the game recorded, not by what was tapped, so the blink is
    // measured on the hand the game uses.
    const Handle<SpriteRenderer> picked = game->userSelected == "rock"    ? game->rock
                                          : game->userSelected == "paper" ? game->paper
                                                                          : game->scissor;
    float dimmest = 1;
    // The engine's clock bounds the loop in case the game is never counted.
    while (game->gameCount == 0 && engine::Time::time() < 60) {
        step();
        // The blink passes through its lowest point between frames that look normal, so each frame
        // is sampled.
        dimmest = std::min(dimmest, picked->color().a);
    }
    EXPECT_EQ(dimmest, 0) << "the blink of a won game goes down to nothing";
    // The first game is already won, so this wins the second and lets the duel end, which writes
    // the last lines of the log.
    ASSERT_NO_FATAL_FAILURE(fightDuel(true));

    // Each text as it stands; those with a time end in it.
    const std::pair<const char*, bool> lines[] = {{"Showturn started:", true},
                                                  {"showturn exit:", true},
                                                  {"checkcurrentstep started", false},
                                                  {"playStepSoundFor starts", false},
                                                  {"playStepSoundFor exits:", true},
                                                  {"gameStart started...:", true},
                                                  {"checkcurrentStep exit:", true},
                                                  {"gameStart exit...:", true},
                                                  {"FadeOut started:", false},
                                                  {"user: ", false},
                                                  {"Blink started:", false},
                                                  {"FadeOut exit:", false},
                                                  {"Blink end:", true},
                                                  {"gameEnd started:", false},
                                                  {"gameEnd exit:", false}};
    // Takes whole numbers and decimals such as "12" or "12.35", with an optional minus sign.
    const std::regex time("-?[0-9]+(\\.[0-9]+)?");
    // One log entry holds all three parts with line breaks between them, so a single pattern
    // covers it.
    const std::regex hands("user: (rock|paper|scissor)\nRandom: (rock|paper|scissor)\nsameFirstTim");
    const auto infos = log.infos();
    auto from = infos.begin();
    for (const auto& [text, timed] : lines) {
        SCOPED_TRACE(text);
        const std::string_view head = text;
        // The search goes on from the last line found and never back, which checks the order as
        // well. Other lines may lie between.
        from = std::find_if(from, infos.end(), [&](const std::string& line) { return line.starts_with(head); });
        ASSERT_NE(from, infos.end()) << "missing, or out of order";
        if (head == "user: ") {
            EXPECT_TRUE(std::regex_match(*from, hands)) << *from;
        } else if (timed) {
            EXPECT_TRUE(std::regex_match(from->substr(head.size()), time)) << *from;
        } else {
            EXPECT_EQ(*from, head);
        }
    }
}

TEST_F(PathBoard, TheComputerSpinsPicksAndDuelsByItself) {
    // The child takes red, which leaves green to the computer; the next checks confirm both.
    ASSERT_NO_FATAL_FAILURE(begin(false, false));
    EXPECT_EQ(info->Player1Color, GameInfo::PlayerColor::Red);
    EXPECT_EQ(info->Player2Color, GameInfo::PlayerColor::Green);
    ASSERT_TRUE(stepUntil([&] { return wheelWaits(); }, 6));
    // The switch is one step ahead and drops the steps beyond it, so the wheel's result does not
    // matter.
    game->Player2Pos = game->square(3);  // Any spin takes the computer onto the first switch.
    play("tap Wheel");
    ASSERT_TRUE(stepUntil([&] { return game->turn == GameState::Player::two; }, 12));
    ASSERT_TRUE(stepUntil([&] { return game->rotate; }, 5)) << "the computer spins";
    ASSERT_TRUE(stepUntil([&] { return game->RPSGame->activeSelf(); }, 10));
    // It picks a second after the overlay has faded in.
    ASSERT_TRUE(game->userSelected.empty());
    ASSERT_TRUE(stepUntil([&] { return game->randomObject->color().a == 1; }, 2));
    const float shown = engine::Time::time();
    ASSERT_TRUE(stepUntil([&] { return !game->userSelected.empty(); }, 3));
    // The tolerance of 0.05 s is three frames; an earlier pick would leave the child no time to
    // see the hands.
    EXPECT_NEAR(engine::Time::time() - shown, 1, 0.05f);
    int picks = 0;
    // Draws may prolong the duel, so it may take up to 400 quarter seconds, which is 100 s, before
    // the test gives up.
    while (game->duelGoesOn() && picks < 400) {
        EXPECT_FALSE(button("Rock")->enabled()) << "the child's hands stay off";
        stepSeconds(0.25f);
        ++picks;
    }
    EXPECT_FALSE(game->duelGoesOn()) << "the computer's duel never ends";
    EXPECT_FALSE(game->userSelected.empty());
    stepSeconds(0.6f);
    // The hands are left to chance, so the game's own result decides which branch the train must
    // have taken.
    EXPECT_EQ(game->indexOf(game->Player2Pos), game->won ? 4 : 24);
    ASSERT_TRUE(stepUntil([&] { return wheelWaits(); }, 6)) << "the child's turn comes back";
    EXPECT_EQ(game->turn, GameState::Player::one);
}

TEST_F(PathBoard, TheEndShowsTheWinnersCupPaysTheChildFifteenStarsAndQuitReturnsToTheContentMenu) {
    const int stars = engine::Preferences::getInt("StarsCollected");
    // One game for each outcome: the child beats the computer and is paid, the computer wins, and
    // one of two children wins.
    struct Case {
        bool two;
        bool firstGreen;
        GameState::Player winner;
        int pay;
    };
    for (const Case& c : {Case{false, true, GameState::Player::one, 15}, Case{false, true, GameState::Player::two, 0},
                          Case{true, false, GameState::Player::one, 0}}) {
        // Read anew in each case, because the first one has already raised the total.
        const int before = engine::Preferences::getInt("StarsCollected");
        ASSERT_NO_FATAL_FAILURE(begin(c.two, c.firstGreen));
        ASSERT_TRUE(stepUntil([&] { return wheelWaits(); }, 6));
        (c.winner == GameState::Player::one ? game->Player1Pos : game->Player2Pos) = game->square(22);
        // Keeps player one away from the end, so that its spin does not win before the computer
        // has had its turn.
        if (c.winner == GameState::Player::two) game->Player1Pos = game->square(15);
        // A child spins first in each case; in the second the computer then spins by itself from
        // square 22.
        play("tap Wheel");
        if (c.winner == GameState::Player::two) {
            ASSERT_TRUE(stepUntil([&] { return game->turn == GameState::Player::two; }, 12));
        }
        ASSERT_TRUE(stepUntil([&] { return finished(); }, 20));
        // The cup follows the colour, not the player's number: in the last case player one wins as
        // red and gets the red cup.
        const bool winnerGreen = (c.winner == GameState::Player::one ? info->Player1Color : info->Player2Color) ==
                                 GameInfo::PlayerColor::Green;
        EXPECT_EQ(game->Winner->sprite(), winnerGreen ? game->greenCup : game->redCup);
        // Time for the stars to be paid, and for a wrong payment to show in the cases that pay
        // nothing.
        stepSeconds(5);
        EXPECT_EQ(engine::Preferences::getInt("StarsCollected"), before + c.pay);
        play("tap ResetGame\nwait 0.8");
        ASSERT_TRUE(cameraAt(info->MainScreenPos));
        stepSeconds(3);
    }
    EXPECT_EQ(engine::Preferences::getInt("StarsCollected"), stars + 15);
    play("tap Quit");
    ASSERT_TRUE(stepUntil([] { return isActive("game5:Train") && !isActive("train(Clone)"); }, 3));
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(PathBoard, AfterASpinThePitchIsOneAgainAlsoWhenTheWheelClipEndedFirst) {
    ASSERT_NO_FATAL_FAILURE(begin(true));
    // The first pass lets the clip run, the second stops it before the wheel does, as a shorter
    // clip would.
    for (const bool clipEnds : {false, true}) {
        ASSERT_TRUE(stepUntil([&] { return wheelWaits(); }, 12));
        play("tap Wheel");
        // Three of the five seconds of a spin, by which time the falling pitch is well below 1.
        stepSeconds(3);
        EXPECT_LT(info->audioSource->pitch(), 0.6f);
        if (clipEnds) info->audioSource->stop();
        ASSERT_TRUE(stepUntil([&] { return !game->rotate; }, 4));
        // Must be restored in both passes, also when there is no clip playing at the end of the
        // spin.
        EXPECT_EQ(info->audioSource->pitch(), 1) << "later sounds of the shared source would be silent";
    }
}

TEST_F(PathBoard, TheMenuHidesAStarBankThatWasLeftFlying) {
    ASSERT_NO_FATAL_FAILURE(begin(false));
    ASSERT_TRUE(stepUntil([&] { return wheelWaits(); }, 6));
    // Near enough to the end for one spin to win, and with it the child earns stars.
    game->Player1Pos = game->square(22);
    play("tap Wheel");
    ASSERT_TRUE(stepUntil([&] { return finished(); }, 20));
    const auto& bank = StarScoreScreen::singleton;
    ASSERT_TRUE(bank && bank->active());
    play("tap ResetGame\nwait 0.8");
    ASSERT_TRUE(menu->enabled());
    // The case exists only while the stars are still flying; if they had landed, the last check
    // would prove nothing.
    ASSERT_FALSE(bank->IsDone()) << "the stars still fly when the child leaves";
    // Either sign will do: the bank is gone or it is on its way out.
    EXPECT_TRUE(stepUntil([&] { return !bank->active() || bank->Hiding(); }, 15)) << "the bank stays over the menu";
}

TEST_F(PathBoard, BackDuringADuelsCloseClearsTheOverlayAndTheScoreBoardComesBack) {
    ASSERT_NO_FATAL_FAILURE(begin(true));
    // Taken before any duel has moved the board, so it is the true resting place to compare with
    // later.
    const Vector3 home = game->scoreBoardTrans->localPosition();
    // Back as the score board slides away, and back while the medal shows.
    for (const float late : {1.6f, 2.4f}) {
        SCOPED_TRACE(late);
        ASSERT_TRUE(stepUntil([&] { return wheelWaits(); }, 6));
        standOn(game->square(3));
        spinTo(60);
        ASSERT_TRUE(stepUntil([&] { return handsWait(); }, 5));
        // The loop has no step of its own: it follows the game's count, and two won games end the
        // duel.
        for (int games = 0; games < 2;) {
            ASSERT_TRUE(stepUntil([&] { return handsWait(); }, 8));
            // The count before the pick, so that the wait can tell when this very game has been
            // counted.
            const int counted = game->gameCount;
            pickAgainst(true);
            ASSERT_TRUE(stepUntil([&] { return game->gameCount > counted || handsWait(); }, 8));
            games = game->gameCount;
        }
        stepSeconds(late);
        // Only the later of the two moments must fall into the time when the medal shows;
        // otherwise the pass would test the wrong phase.
        if (late > 2) {
            ASSERT_TRUE(game->splashScreen->activeSelf());
        }
        // The last pick has switched the library's input off; "a" switches it on, as any call by name may.
        game->invoke("a", 0);
        play("wait 0.05\ntap play/Back\nwait 1");
        EXPECT_FALSE(game->RPSGame->activeSelf());
        EXPECT_FALSE(game->splashScreen->activeSelf()) << "the medal stays over the board";
        EXPECT_TRUE(cameraAt(info->MainScreenPos));

        // A second duel is needed, because a score board left outside the screen shows only when
        // it should slide in again.
        ASSERT_NO_FATAL_FAILURE(begin(true));
        ASSERT_TRUE(stepUntil([&] { return wheelWaits(); }, 6));
        standOn(game->square(3));
        spinTo(60);
        ASSERT_TRUE(stepUntil([&] { return handsWait(); }, 5));
        stepSeconds(0.6f);  // It slides in.
        EXPECT_THAT(game->scoreBoardTrans->localPosition(), isNear(home, 0.001f)) << "the score board is gone";
        play("tap play/Back\nwait 1");
        // The next pass expects to start on the board with a fresh game.
        ASSERT_NO_FATAL_FAILURE(begin(true));
    }
}

TEST_F(PathBoard, IsLeftAndEnteredAgainAtAnyMomentAndSurvivesAMonkey) {
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        engine::Random::seed(round);
        ASSERT_NO_FATAL_FAILURE(begin(round % 2 == 0));
        // Round 0 leaves at once, while round 7 plays 21 slices of 0.7 s, so the game is left at
        // many different stages.
        for (int t = 0; t < round * 3; ++t) {
            // Acts only when something waits, so the slices also fall into spins, walks and turns
            // of the computer.
            if (wheelWaits()) play("tap Wheel");
            if (handsWait()) play("tap Paper");
            stepSeconds(0.7f);
        }
        // While the library's input is off (a hand flies, the computer plays) no button answers, Back included.
        ASSERT_TRUE(stepUntil([] { return vantu::InputX::enabled(); }, 30));
        play("tap play/Back\nwait 0.8");
        ASSERT_TRUE(cameraAt(info->MainScreenPos));
        // What a spin or duel changes outside its own objects, such as the pitch of the shared
        // source, must be undone by leaving.
        EXPECT_FALSE(game->rotate);
        EXPECT_EQ(info->audioSource->pitch(), 1);
        EXPECT_FALSE(game->RPSGame->activeSelf());
        EXPECT_FALSE(game->turnIndicator->activeSelf());
        EXPECT_EQ(game->Player1Pos, game->square(0));
        EXPECT_EQ(game->Player2Pos, game->square(0));
        // Any step still scheduled would move a train in these seconds, and the same check is then
        // repeated.
        stepSeconds(3);
        EXPECT_EQ(game->Player1Pos, game->square(0)) << "a walk went on behind the menu";
        EXPECT_THAT(info->main->position(), isNear(Vector3{0, 0, 0}));
    }
    // The random touches come last, as they may leave the game in any state; what counts is that
    // the whole test has logged no warning.
    play("tap OnePlayer\nwait 0.8\ntap Red\nwait 2\nmonkey 120");
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace tovemark::India
