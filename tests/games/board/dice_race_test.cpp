/*
 * Plays five board races that share one Game class, and checks their rules, their pictures and the
 * way in and out of them. open() loads a race and finds its Game, begin() goes from the main
 * screen to player 1's first turn, and land() puts the waiting player on a square as if a move had
 * ended there. Tests of a single rule build on these three, while the parameterised ones play
 * whole games through taps. Much of what is expected is read from screenshots, so that what the
 * game does is compared with what it shows. Time matters throughout: the waits are fitted to the
 * length of steps, spins and flips, and have to change with them.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "app/hubs/quit_game_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/graphics/screen.h"
#include "engine/math/random.h"
#include "games/board/dice_race/menu.h"
#include "quern/audio/audio_effect_collector.h"
#include "tests/support/play_test.h"
#include "tools/playtest/locator.h"
#include "vantu/button_x.h"
#include "vantu/input_x.h"
#include "vantu/touch_drag.h"

namespace tovemark::diceRace {
namespace {

using engine::Scene;
using test::isNear;
using testing::ElementsAreArray;

class DiceRace : public test::PlayTest {
protected:
    void open(const std::string& race) {
        enter("race_" + race);
        game = find<Game>("game");
    }

    /// From the main screen to the first turn of player 1, who is green.
    void begin(const std::string& mode = "TwoPlayer") {
        // A second colour is tapped just in the two-player mode, as the computer takes the other
        // one by itself. With Green tapped first, player 1 is the green one.
        play("tap " + mode + "\nwait 0.8\ntap Green\n" + (mode == "TwoPlayer" ? "tap Red" : ""));
        awaitInput();
    }

    // This returns when a player can act, which in the one-player mode may be after the computer's
    // whole turn; hence the long limit. On failure the ASSERT leaves this function alone, so a
    // caller that loops has to ask HasFatalFailure().
    void awaitInput() {
        ASSERT_TRUE(stepUntil([&] { return game->enabled() && game->inputEnabled(); }, 120));
    }

    /// Ends the waiting player's move on that square.
    void land(int square) {
        // at() throws for a square that the board does not have, so a wrong number in a test shows
        // at once.
        game->setCurrentPlayerPlace(game->places.at(square));
        // The tokens stand 0.06 to the left and right of a square's middle, so that both can be
        // seen on the same square. The position has to be set along with the place, since the
        // following move starts from there.
        game->currentPlayerTrans().setPosition(game->places[square].pos +
                                               Vector3{game->turn == 1 ? -0.06f : 0.06f, 0, 0});
        // The event makes the game treat the square as reached and start its wheel, cards or
        // arrow.
        game->MoveCompleteEvent();
    }

    bool awaitTurn(int player) {
        return stepUntil([&] { return game->turn == player; }, 60);
    }

    // The count covers the whole log so far, so callers compare it with an earlier count or with
    // the number of rounds played.
    int logged(std::string_view start) const {
        return std::ranges::count_if(log.infos(), [&](const std::string& line) { return line.starts_with(start); });
    }

    std::vector<int> squaresOf(TYPE type) const {
        std::vector<int> squares;
        for (const place& square : game->places) {
            if (square.type == type) squares.push_back(square.index);
        }
        return squares;
    }

    // The point is projected with the camera as it is now, so the screenshot must have been taken
    // from the same camera position. Fractions of a pixel are cut off.
    engine::Color32 colourAt(const engine::Image& screen, Vector3 world) const {
        const Vector3 point = game->mainCam->worldToScreen(world);
        return screen.at(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    // True just when the view has come to rest on that screen, as the camera stands at
    // viewDistance from the screen's middle.
    bool shows(std::string_view screen) const {
        const Vector3 centre = Scene::find(screen)->transform().position();
        return testing::Value(game->mainCam->transform().position(), isNear(centre - viewDistance));
    }

    bool reachesHub() {
        return stepUntil([] { return Scene::name() == "BoardGameScene"; }, 2);
    }

    Handle<Game> game;
};

// What sets one race apart: the name completes the route, wayOut is the button that leaves the
// main screen, and squares counts the start as well, so 52 means indices 0 to 51. The lists hold
// the indices of the special squares; a list that is left out is empty and claims that the board
// has no such squares.
struct Race {
    std::string name;
    std::string wayOut;
    int squares;
    std::vector<int> wheel, green, red;
};

// GoogleTest finds this by its name and signature and uses it in messages; without it a Race would
// be printed as raw bytes.
void PrintTo(const Race& race, std::ostream* out) {
    *out << race.name;
}

class EachDiceRace : public DiceRace, public testing::WithParamInterface<Race> {
protected:
    /// Taps whatever the game waits for, until it has been won and shows the trophy.
    void playToTheEnd() {
        // The log runs on over several games, so the win is checked as one more line than before.
        const int wins = logged("Winner is player ");
        int fireworks = 0;
        for (int taps = 0; taps < 400; ++taps) {
            awaitInput();
            // A failure inside awaitInput() would otherwise let the loop go on tapping. The end
            // square means that the last move has won.
            if (HasFatalFailure() || game->currentPlayerPlace().type == TYPE::end) break;
            ASSERT_TRUE(game->mode == MODE::twoPlayer || game->turn == 1);
            // Cards come first, because they lie over a board that still has its wheel or dice.
            // Any card will do, so the middle one is taken.
            play(isActive("card_row") ? "tap card$2" : game->Wheel ? "tap Wheel" : "tap Dice");
            step(3);
            // Input has to be off within three frames of a tap, so that a second tap cannot start
            // another move on top of the first.
            ASSERT_FALSE(game->inputEnabled());
            stepUntil(
                [&] {
                    // The fireworks are counted from inside the wait because they appear while the
                    // game is still busy and not taking input.
                    fireworks += countNewFireworks();
                    return game->inputEnabled();
                },
                120);
        }
        stepSeconds(0.7f);
        EXPECT_EQ(logged("Winner is player "), wins + 1);
        EXPECT_EQ(fireworks, 5);
        EXPECT_TRUE(shows("winScreen"));
        // Index 0 is the green player's trophy. With player 1 red and turn 2 both sides are false
        // and so equal, which gives index 0: player 2 is green and has won.
        EXPECT_EQ(game->trophy->sprite(), game->trophies[game->player1isGrreen == (game->turn == 1) ? 0 : 1]);
    }

    // Each call finds at most one new firework and renames it, so the next call finds another one
    // and none is counted twice. Before a token stands on the end square the answer is 0.
    int countNewFireworks() const {
        if (game->currentPlayerPlace().type != TYPE::end) return 0;
        const auto firework = Scene::find("firework(Clone)");
        if (firework) firework->setName("counted");
        return firework ? 1 : 0;
    }
};

TEST_P(EachDiceRace, IsPlayedToAWinInBothModesUnderSeveralSeedsAndLeftForTheHub) {
    open(GetParam().name);
    EXPECT_EQ(std::ssize(game->places), GetParam().squares);
    EXPECT_THAT(squaresOf(TYPE::wheel), ElementsAreArray(GetParam().wheel));
    EXPECT_THAT(squaresOf(TYPE::green), ElementsAreArray(GetParam().green));
    EXPECT_THAT(squaresOf(TYPE::red), ElementsAreArray(GetParam().red));

    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        // Odd seeds play against the computer with player 1 as red, even seeds play with two
        // children and player 1 as green, so four seeds cover both modes twice.
        play(seed % 2 ? "tap OnePlayer\nwait 0.8\ntap Red" : "tap TwoPlayer\nwait 0.8\ntap Green\ntap Red");
        awaitInput();
        EXPECT_EQ(game->player1isGrreen, seed % 2 == 0);
        EXPECT_EQ(game->player1place->index + game->player2place->index, 0);
        ASSERT_NO_FATAL_FAILURE(playToTheEnd());
        play("tap BackW\nwait 0.9");
        ASSERT_TRUE(shows("Mainscreen"));
    }
    play("tap " + GetParam().wayOut);
    EXPECT_TRUE(reachesHub());
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_P(EachDiceRace, SurvivesAMonkeyOnTheBoard) {
    open(GetParam().name);
    begin("OnePlayer");
    play("monkey 120");
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_P(EachDiceRace, CanBeLeftAtAnyMomentAndStartsAfresh) {
    open(GetParam().name);
    // Back is tapped later in each round, from right after the roll to 27.3 seconds on in round
    // 39. That sweeps through rolls, walks, cards and the computer's turn.
    for (int round = 0; round < 40; ++round) {
        begin("OnePlayer");
        // Three idle seconds at the start of a round give anything still running from the round
        // before time to show itself by moving a token or taking the input away.
        stepSeconds(3);
        ASSERT_TRUE(game->inputEnabled());
        ASSERT_EQ(game->player1place->index + game->player2place->index, 0) << round;
        play(game->Wheel ? "tap Wheel" : "tap Dice");
        stepSeconds(0.7f * round);
        play("tap BackB\nwait 0.8");
        ASSERT_TRUE(shows("Mainscreen")) << round;
    }
}

// The generator at the end puts the race's name into the test's name, so a single race can be
// picked with a filter. These names have to stay unique and free of characters that GoogleTest
// does not allow.
INSTANTIATE_TEST_SUITE_P(
    Five, EachDiceRace,
    testing::Values(Race{"police", "BackPS2", 51, {5, 9, 14, 19, 24, 29, 32, 37, 43, 47}},
                    Race{"fire", "BackPS2", 52, {}, {5, 13, 22, 28, 35, 44}, {11, 17, 26, 33, 39, 46}},
                    Race{"fly", "QuitButton", 52, {}, {5, 14, 23, 35, 41, 46}, {11, 20, 29, 32, 38, 48}},
                    Race{"lucky", "exit", 52, {5, 20, 35, 43}}, Race{"sea", "BackPS2", 52, {5, 20, 35, 43}}),
    [](const auto& race) { return race.param.name; });

TEST_F(DiceRace, TheComputerTakesTheOtherColourAndARollShowsSixteenFacesAndWalks) {
    open("police");
    // Red still shows 0.3 seconds after the tap and has gone 0.2 seconds later, which is when the
    // computer has taken it.
    play("tap OnePlayer\nwait 0.8\ntap Green\nwait 0.3");
    EXPECT_TRUE(isActive("Red"));
    play("wait 0.2");
    EXPECT_FALSE(isActive("Red"));
    awaitInput();

    int shown = game->diceNum();
    int changes = 0;
    tap(pointOf("Dice"));
    ASSERT_TRUE(stepUntil([&] {
        // std::exchange stores the current face and hands back the previous one, so each frame
        // with a new face adds one. The wait ends with the first step of the token, which leaves
        // the rolled face in shown.
        changes += std::exchange(shown, game->diceNum()) != game->diceNum();
        return game->player1place->index > 0;
    }));
    EXPECT_EQ(changes, 16);
    // diceNum() counts from 0, so a shown value of 3 means four squares. The first has been
    // reached already and the other three take 0.57 seconds each, with 0.1 to spare: 1.81 seconds.
    stepSeconds(0.57f * shown + 0.1f);
    EXPECT_EQ(game->player1place->index, shown + 1);
}

TEST_F(DiceRace, MovesStopAtBothEnds) {
    open("lucky");
    begin();
    game->setCurrentPlayerPlace(game->places[5]);
    // Six back from square 5 would be -1, so the walk has to stop on 0 and still pass the turn on.
    // The turn is then player 2's, which is why the next lines move player 2.
    game->startRoutine(game->Move(6, true));
    ASSERT_TRUE(awaitTurn(2));
    EXPECT_EQ(game->player1place->index, 0);

    game->setCurrentPlayerPlace(game->places[49]);
    // Six on from 49 would be 55, past the last index of 51. The token has to stop on the last
    // square and win there, without needing an exact roll.
    game->startRoutine(game->Move(6, false));
    EXPECT_TRUE(stepUntil([&] { return log.hasInfo("Winner is player 2"); }));
    EXPECT_FALSE(game->backButtonCol->enabled());
}

TEST_F(DiceRace, SkipsAndExtraTurnsAreUsedUp) {
    open("fly");
    // Starts from player 1's turn with the given flags and writes down whose turn it is after each
    // of four calls. The flags have to be cleared by then, so that one card does not work twice.
    const auto turnsAfter = [&](bool extra, bool skip1, bool skip2) {
        game->turn = 1;
        std::tie(game->extraTurn, game->skipTurn1, game->skipTurn2) = std::tuple(extra, skip1, skip2);
        std::string turns;
        for (int i = 0; i < 4; ++i) {
            game->setTurn();
            turns += std::to_string(game->turn);
        }
        EXPECT_FALSE(game->extraTurn || game->skipTurn1 || game->skipTurn2);
        return turns;
    };
    EXPECT_EQ(turnsAfter(true, false, false), "1212");
    // Player 2 moves, player 1 is passed over once so that player 2 moves again, and then the
    // turns alternate. With both skips set they cancel each other out and the order is plain.
    EXPECT_EQ(turnsAfter(false, true, false), "2212");
    EXPECT_EQ(turnsAfter(false, false, true), "1212");
    EXPECT_EQ(turnsAfter(false, true, true), "2121");
}

TEST_F(DiceRace, TheMoveWheelsHaveTheirSectors) {
    // The pairs 30 and 31, 207 and 208, 327 and 328 lie on the two sides of a bound. On the police
    // wheel 30 still gives 3 and 31 gives -1, while 328 belongs to the same sector as 0, across
    // the full turn.
    const std::vector<float> angles{0, 30, 31, 90, 150, 207, 208, 268, 327, 328};
    const std::map<std::string, std::vector<int>> moves{{"police", {3, 3, -1, 2, -3, -3, 1, -2, -2, 3}},
                                                        {"lucky", {6, 6, -6, 1, -1, -1, 3, -3, -3, 6}},
                                                        {"sea", {6, 6, -6, 1, -1, -1, 3, -3, -3, 6}}};
    for (const auto& [race, steps] : moves) {
        restart();
        open(race);
        for (std::size_t i = 0; i < angles.size(); ++i)
            EXPECT_EQ(game->layout.stepsAt(angles[i]), steps[i]) << race << i;
    }
}

/// Counts the white dots on the rim of the sector that a wheel has under its pointer.
class WheelReading : public DiceRace {
protected:
    int dotsShown(const engine::Image& screen, const Transform& wheel, float radius) const {
        // Angles run clockwise from the top, because the sine goes into x and the cosine into y: 0
        // is straight up and 90 is to the right. share picks a ring as a part of the wheel's
        // radius.
        const auto isWhite = [&](float degrees, float share) {
            const float radians = degrees * 3.14159265f / 180;
            const Vector3 along{std::sin(radians), std::cos(radians), 0};
            const engine::Color32 colour = colourAt(screen, wheel.position() + along * radius * share);
            return colour.r > 235 && colour.g > 235 && colour.b > 235;
        };
        // The sector's bounds are white too, but only they reach beyond the dots.
        const auto atBound = [&](float degrees) {
            // A bound is a thin line that half-degree steps could miss, so two degrees to either
            // side are tested as well.
            return std::ranges::any_of(std::array{-2.0f, -1.0f, 0.0f, 1.0f, 2.0f},
                                       [&](float aside) { return isWhite(degrees + aside, clearShare); });
        };
        int dots = 0;
        for (const float way : {-0.5f, 0.5f}) {
            // The first sweep goes one way from the pointer and the second the other way. A dot
            // right under the pointer is counted by the first, so the second starts as already
            // inside it and does not count it again.
            bool inDot = way > 0 && isWhite(0, dotShare);
            // Sectors are 60 degrees wide, so a bound has to turn up before 62; the limit ends the
            // sweep if none is recognised.
            for (float degrees = 0; std::abs(degrees) < 62 && !atBound(degrees); degrees += way) {
                const bool white = isWhite(degrees, dotShare);
                // A dot is several samples wide and is counted where white begins, not once for
                // each white sample.
                dots += white && !inDot;
                inDot = white;
            }
        }
        return dots;
    }

    /// Whether the pointer is so near a bound that the picture cannot be read.
    static bool nearBound(const Transform& wheel) {
        // Adding 30 puts the bounds near multiples of 60. An angle of 0 gives 30 and can be read,
        // 32 gives 2 and cannot. The bound between 207 and 208 comes out at about 57.5, which the
        // wider upper margin covers.
        const float intoSector = std::fmod(wheel.localEulerAngles().z + 30, 60.0f);
        return intoSector < 4 || intoSector > 54;
    }

    // Shares of the radius: on a wheel of radius 3 the dots are read at about 2.50 from the
    // middle, and the bounds at about 2.79, where no dot reaches.
    static constexpr float dotShare = 192.0f / 230;
    static constexpr float clearShare = 214.0f / 230;
};

TEST_F(WheelReading, TheTokenDoesWhatTheMoveWheelShows) {
    for (const auto& [race, square] : {std::pair("police", 24), std::pair("lucky", 20)}) {
        restart();
        open(race);
        game->arrowMat->setEnabled(false);
        std::set<int> moves;
        // Spins go on until all six results have been seen, with 60 as the limit. A spin that
        // stops too near a bound is left out and simply costs a round.
        for (int spin = 0; spin < 60 && moves.size() < 6; ++spin) {
            begin();
            land(square);
            stepSeconds(5);
            if (!nearBound(*game->wheelTrans)) {
                const engine::Image screen = screenshot();
                const engine::Color32 fill = colourAt(screen, game->wheelTrans->position() + Vector3{0, 2.8f, 0});
                // The dots give the number of steps and the sector's fill gives the direction:
                // more green than red means forwards, otherwise backwards.
                const int shown = dotsShown(screen, *game->wheelTrans, 3) * (fill.g > fill.r ? 1 : -1);
                ASSERT_TRUE(stepUntil([&] { return game->player1place->index != square; }));
                // The first step is over when the wait above ends, so one less is left. For -3
                // that is two steps of 0.52 seconds and 0.6 to settle, 1.64 seconds in all.
                stepSeconds((shown > 0 ? 0.57f : 0.52f) * (std::abs(shown) - 1) + 0.6f);
                // Six back from 20 on the lucky board ends on 14, where an arrow leads on to 16.
                // The other results from 20 and 24 end on squares without an arrow.
                const std::map<int, int> arrows{{14, 16}};
                const int reached = arrows.contains(square + shown) ? arrows.at(square + shown) : square + shown;
                EXPECT_EQ(game->player1place->index, reached) << race;
                moves.insert(shown);
            }
            play("tap BackB\nwait 1");
        }
        EXPECT_EQ(moves.size(), 6u) << race;
    }
}

TEST_F(WheelReading, TheTokenWalksWhatTheStepWheelShowsAfterFiveSeconds) {
    open("fire");
    // The pointer lies over the spot where dotsShown() starts to read, so it is hidden for the
    // screenshot.
    Scene::find("step_pointer")->setActive(false);
    std::set<int> moves;
    for (int spin = 0; spin < 60 && moves.size() < 6; ++spin) {
        begin();
        // The second tap comes in the middle of the spin and must not restart it. The value is
        // still missing 4.7 seconds after the first tap and has to be there 0.4 seconds later. A
        // restarted spin would log it about two seconds late.
        play("tap Wheel\nwait 2\ntap Wheel\nwait 2.7");
        EXPECT_EQ(logged("value - "), spin);
        play("wait 0.4");
        EXPECT_EQ(logged("value - "), spin + 1);
        if (!nearBound(*game->Wheel)) {
            const int shown = dotsShown(screenshot(), *game->Wheel, 1.45f);
            stepSeconds(4.5f);
            EXPECT_EQ(game->player1place->index, shown);
            moves.insert(shown);
        }
        play("tap BackB\nwait 1");
    }
    EXPECT_EQ(moves.size(), 6u);
}

// No race's track is another's moved, stretched or turned over: each has a board of its own.
TEST_F(DiceRace, EachRaceHasATrackOfItsOwn) {
    std::map<std::string, std::vector<engine::Vector2>> tracks;
    for (const char* race : {"police", "fire", "lucky", "sea", "fly"}) {
        restart();
        open(race);
        std::vector<engine::Vector2>& track = tracks[race];
        for (const place& square : game->places) track.push_back(square.pos.xy());
        // middle is the mean of the points and spread their variance, each taken for x and y
        // apart.
        engine::Vector2 middle, spread;
        for (const auto& point : track) middle += point / static_cast<float>(track.size());
        for (const auto& point : track)
            spread += engine::scale(point - middle, point - middle) / static_cast<float>(track.size());
        // After this each track has mean 0 and variance 1 on both axes, so shifting and stretching
        // make no difference. The x values 0, 2, 4 and 10, 20, 30 both become -1.22, 0, 1.22.
        for (auto& point : track)
            point = engine::scale(point - middle, {1 / std::sqrt(spread.x), 1 / std::sqrt(spread.y)});
    }
    for (const auto& [race, track] : tracks) {
        for (const auto& [other, itsTrack] : tracks) {
            // The order of the names lets each pair through once and keeps a race from being
            // compared with itself. Tracks of different lengths cannot be matched square by
            // square, so police with 51 squares is compared with none of the others.
            if (race >= other || track.size() != itsTrack.size()) continue;
            for (const engine::Vector2 flip : {engine::Vector2{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
                float apart = 0;
                // The largest gap between matching squares decides, so tracks may share long parts
                // as long as they clearly part somewhere.
                for (std::size_t i = 0; i < track.size(); ++i)
                    apart = std::max(apart, engine::distance(track[i], engine::scale(itsTrack[i], flip)));
                EXPECT_GT(apart, 0.15f) << race << " and " << other;
            }
        }
    }
}

// On every square of every board, at 4:3 and 16:9, a token shows whole, and clear of the back and music buttons.
TEST_F(DiceRace, ATokenShowsWholeOnEverySquare) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        for (const char* race : {"police", "fire", "lucky", "sea", "fly"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", race, width, height));
            restart(width, height);
            open(race);
            begin();
            // The buttons do not move during the loop, so their areas are measured once for each
            // race and size.
            const auto buttons = {*playtest::screenArea(*Scene::find("BackB")),
                                  *playtest::screenArea(*Scene::find("music"))};
            for (const place& square : game->places) {
                // Just the picture of the token is moved; the game's own place stays, so no wheel,
                // cards or arrow are set off.
                game->player1->transform().setPosition(square.pos + Vector3{-0.06f, 0, 0});
                const engine::Rect token = *playtest::screenArea(*game->player1);
                EXPECT_TRUE(token.yMax() <= height + 1 && token.yMin() >= -1 && token.xMin() >= -1 &&
                            token.xMax() <= width + 1)
                    << "square " << square.index;
                for (const engine::Rect& button : buttons)
                    EXPECT_FALSE(token.overlaps(button)) << "square " << square.index;
            }
        }
    }
}

TEST_F(DiceRace, TokensSlideAlongTheDrawnArrows) {
    const std::map<int, int> arrows{{8, 11},  {12, 2},  {14, 16}, {18, 16}, {22, 26}, {25, 21},
                                    {30, 27}, {32, 38}, {39, 31}, {45, 48}, {47, 41}};
    for (const char* race : {"lucky", "sea"}) {
        restart();
        open(race);
        begin();
        // The board is photographed before any token slides, so the colour read at a token's
        // position later is that of the arrow and not of the token on top of it.
        const engine::Image board = screenshot();
        // The counts have to agree, so that an arrow square missing from the map above cannot go
        // untested.
        EXPECT_EQ(squaresOf(TYPE::extraMove).size(), arrows.size());
        for (const auto& [square, target] : arrows) {
            SCOPED_TRACE(race + std::to_string(square));
            const int player = game->turn;
            // The token is fetched before land(), because currentPlayerTrans() follows the turn
            // and the turn passes on at the end of the slide.
            const Transform& token = game->currentPlayerTrans();
            const Vector3 offset{player == 1 ? -0.06f : 0.06f, 0, 0};
            land(square);
            stepSeconds(square == 22 ? 0.68f : 0.5f);  // Halfway, 22's arrow passes under another.
            const engine::Color32 under = colourAt(board, token.position() - offset - Vector3{0, 0.4f, 0});
            // Arrows that lead on have to be clearly green and those that lead back clearly red,
            // with more than 100 between the two channels.
            EXPECT_GT(target > square ? under.g - under.r : under.r - under.g, 100);

            ASSERT_TRUE(awaitTurn(3 - player));
            EXPECT_THAT(token.position(), isNear(game->places[target].pos + offset, 0.011f));
            stepSeconds(3.5f);
        }
    }
}

TEST_F(DiceRace, CardsMoveTheTokenOrChangeTheTurns) {
    open("fly");
    std::set<std::string> outcomes;
    for (int deal = 0; deal < 60 && outcomes.size() < 4; ++deal) {
        const bool good = deal % 2 == 0;
        const int square = good ? 14 : 20;
        begin();
        land(square);
        stepSeconds(1.5f);
        EXPECT_FALSE(game->cols[0]->enabled());
        // This looks for the first card that changes the turns instead of moving the token. If
        // there is none, the search ends at index 3, and the remainder below turns that into the
        // first card.
        const int special = std::ranges::find(game->moveTypeOfCard, false) - game->moveTypeOfCard.begin();
        play("tap card$" + std::to_string(special % 3 + 1) + "\nwait 0.2");
        EXPECT_FALSE(game->extraTurn || game->skipTurn1 || game->skipTurn2) << "not before the card has turned";
        play("wait 1.3");

        if (special < 3) {
            EXPECT_FALSE(isActive("step_text"));
            stepSeconds(5);
            // A good turn card keeps the turn with player 1. A bad one passes it on and leaves
            // skipTurn1 set, to be used up when player 1's turn would come.
            EXPECT_EQ(game->turn, good ? 1 : 2);
            EXPECT_EQ(game->skipTurn1, !good);
            EXPECT_EQ(game->player1place->index, square);
        } else {
            ASSERT_THAT(game->text->text(), testing::MatchesRegex(good ? "<b>\\+[1-5]</b>" : "<b>-[1-5]</b>"));
            // Dropping the three characters of the opening tag leaves text such as +3 or -2, and
            // stoi stops at the closing tag. One to five on from 14 and one to five back from 20
            // all end on squares 15 to 19, where no further card is dealt.
            const int steps = std::stoi(game->text->text().substr(3));
            ASSERT_TRUE(awaitTurn(2));
            EXPECT_EQ(game->player1place->index, square + steps);
        }
        // The key joins good or bad with turn or move, so four different keys mean that each kind
        // of card has been seen on each kind of square.
        outcomes.insert(std::to_string(good) + std::to_string(special < 3));
        play("tap BackB\nwait 1");
    }
    EXPECT_EQ(outcomes.size(), 4u);
    const auto card = game->cards[0]->sceneObject().getComponentInChildren<engine::SpriteRenderer>(true);
    // Made as RGB, as a PNG file's picture it keeps its alpha all the same.
    EXPECT_EQ(card->sprite()->texture()->format(), engine::TextureFormat::Argb32);
}

TEST_F(DiceRace, ACardLeftInMidFlipIsWholeAtTheNextDeal) {
    open("fire");
    begin();
    const Vector3 whole = game->cards[0]->localScale();
    land(5);
    play("wait 1.5\ntap card$1\nwait 0.2\ntap BackB\nwait 1");
    // This makes sure that the flip really was interrupted halfway, with the card almost edge on.
    // Otherwise the check on the next deal would prove nothing.
    ASSERT_LT(game->cards[0]->localScale().x, 0.2f);

    begin();
    land(11);
    // With each card set to move the token, the tapped one is bound to show the step text, which
    // the checks below need.
    game->moveTypeOfCard.fill(true);
    play("wait 1.5\ntap card$2\nwait 1.5");
    for (const auto& card : game->cards) EXPECT_THAT(card->localScale(), isNear(whole));
    EXPECT_EQ(game->text->transform().parent(), game->cards[1]);
    play("wait 2.6");
    EXPECT_FALSE(game->text->transform().parent()) << "the step text goes back to the top of the scene";
    const auto card = game->cards[0]->sceneObject().getComponentInChildren<engine::SpriteRenderer>(true);
    EXPECT_EQ(card->sprite()->texture()->format(), engine::TextureFormat::Rgba32);
}

TEST_F(DiceRace, BackEndsASpinAndAnArrow) {
    open("lucky");
    // Square 20 starts the wheel and is left two seconds into the spin, square 8 starts an arrow
    // and is left after a tenth of a second.
    for (const auto& [square, seconds] : {std::pair(20, 2.0f), std::pair(8, 0.1f)}) {
        begin();
        land(square);
        stepSeconds(seconds);
        play("tap BackB\nwait 3");
        EXPECT_EQ(game->turn, 1);
        EXPECT_FALSE(game->sounds->wheelSource->isPlaying());

        begin();
        // A spin or slide that outlived the back button would move the token in these twelve
        // seconds.
        stepSeconds(12);
        EXPECT_EQ(game->player1place->index, 0);
        play("tap BackB\nwait 1");
    }
}

TEST_F(DiceRace, AQuickBackLeavesTheModeButtonsAliveAndBackOnTheMainScreenQuits) {
    open("police");
    play("tap OnePlayer\nwait 0.5\ntap BackPS\nwait 1");
    ASSERT_TRUE(shows("Mainscreen"));
    play("tap TwoPlayer\nwait 0.8");
    EXPECT_TRUE(shows("playerSelect"));

    play("tap BackPS\nwait 1");
    // The message goes straight to the menu's handler, since on the main screen this same action
    // has to quit instead of going back.
    Scene::find("menu")->sendMessage("Action_BackPS_TouchDown");
    EXPECT_TRUE(reachesHub());
}

TEST_F(DiceRace, QuitAsksOnceAndTheMenuThenTakesNoTaps) {
    open("sea");
    int asked = 0;
    // The bound handler counts the request and does nothing else, so the scene stays and the
    // second tap can be seen to have no effect.
    quitGameManager::bind([&](const auto&) { ++asked; });
    play("tap BackPS2\ntap OnePlayer\nwait 1");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(shows("Mainscreen"));
}

TEST_F(DiceRace, OnlyOneRaceRemembersThatTheMusicIsOffAndTheHubUndoesWhatGamesLeaveBehind) {
    open("lucky");
    begin();
    play("tap music");
    EXPECT_EQ(engine::AudioListener::volume(), 0);

    play("tap BackB\nwait 1");
    // The drag manager and the disabled input stand for things that a game may leave behind. The
    // hub has to remove the one, which empties this handle, and switch the other on again.
    const auto dragManager = vantu::TouchDragManager::Instance();
    vantu::InputX::setEnabled(false);
    play("tap exit");
    ASSERT_TRUE(reachesHub());
    EXPECT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_TRUE(vantu::InputX::enabled());
    EXPECT_FALSE(dragManager);

    // The mute belongs to the lucky race: it comes back when that race is opened again, and the
    // sea race after it plays at full volume.
    play("wait 0.5\ntap game_race_lucky\nuntil OnePlayer\nwait 0.5");
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    play("tap exit\nuntil game_race_sea\nwait 0.5\ntap game_race_sea\nuntil OnePlayer");
    EXPECT_EQ(engine::AudioListener::volume(), 1);
}

TEST_F(DiceRace, TheNextRaceHasItsButtonsOnANarrowedScreenAndNotTheLastOnesClick) {
    restart(1366, 768);
    open("lucky");
    play("wait 0.5\ntap exit");
    // The window changes between two races, so the next one has to place its buttons for the new
    // width and not for the one at the start.
    engine::Screen::setWindowSize(1024, 768);
    play("until game_race_sea\nwait 0.5\ntap game_race_sea\nuntil OnePlayer\nwait 0.5");
    EXPECT_GT(pointOf("BackPS2").x, 40);

    // A click sound would add an audio source, so an equal count means that the last race's click
    // is no longer played.
    const auto sources = Scene::findComponents<AudioSource>().size();
    vantu::ButtonXExtension::PlayButtonClickSound();
    EXPECT_EQ(Scene::findComponents<AudioSource>().size(), sources);
}

TEST_F(DiceRace, TheAppsSoundSwitchSilencesARace) {
    for (const bool on : {true, false}) {
        // The first restart gives a fresh app to set the switch in, the second makes the race
        // start with the setting already stored.
        restart();
        quern::audioEffectCollector::setAudioEnabled(on);
        restart();
        start("BoardGame_Police");
        // One second of sound is recorded, and a single sample above 0.001 counts as audible, so
        // with the switch off the race has to be practically silent.
        EXPECT_EQ(std::ranges::any_of(recordSound(1), [](float sample) { return std::abs(sample) > 0.001f; }), on);
    }
}

TEST_F(DiceRace, TheHubHasASecondName) {
    // Started under this name, the hub still has to offer the race buttons and lead into a race.
    start("IndaiScene");
    play("wait 0.5\ntap game_race_fire\nuntil OnePlayer");
    EXPECT_EQ(Scene::name(), "BoardGame_Fire");
}

}  // namespace
}  // namespace tovemark::diceRace
