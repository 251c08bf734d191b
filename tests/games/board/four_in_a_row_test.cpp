/*
 * Plays the game in its scenes by scripted taps and drags, on its own, in the garage and in the
 * toy app. A test calls open() first, which enters a route and finds the menu, the play area and
 * the board that the other helpers use. playMatch() then waits until a token lies in its box, asks
 * a Picker for a column and drags the token there, until the win screen shows. Progress is read by
 * polling with stepUntil(), since the moves, flights and screen changes take game time.
 */
#include <array>
#include <random>

#include "engine/audio/audio_listener.h"
#include "engine/math/random.h"
#include "engine/storage/preferences.h"
#include "games/board/four_in_a_row/menu.h"
#include "games/garage/star_score_screen.h"
#include "tests/support/play_test.h"
#include "vantu/input_x.h"

namespace tovemark::FIARN {
namespace {

using engine::Scene;
using engine::Vector2;
using test::isNear;

// The camera's offset from the middle of the screen it looks at, used by shows().
constexpr Vector3 viewDistance{0, 0, 20};

/// How a child picks a column: from the board as it stands.
using Picker = std::function<int(const FIAR&)>;

// The handles and root are empty until open() has run. The helpers that assert return void, and a
// fatal failure leaves only the helper, so the tests wrap playMatch() in ASSERT_NO_FATAL_FAILURE
// where they must not go on after it.
class FourInARow : public test::PlayTest {
protected:
    void open(std::string_view route) {
        enter(route);
        // A hub's copy of the template carries the suffix.
        root = isActive("four_in_a_row") ? "four_in_a_row/" : "four_in_a_row(Clone)/";
        menu = find<MainScreenAndChoosePlayer>(root + "menu");
        game = find<PlayArea>(root + "game");
        board = find<FIAR>(root + "game");
    }

    bool shows(std::string_view screen) const {
        const Vector3 centre = Scene::find(root + std::string(screen))->transform().position();
        // A screen counts as shown when the camera stands before it. testing::Value() gives a
        // plain bool and records no failure, so this can be polled.
        return testing::Value(game->mainCam->transform().position(), isNear(centre - viewDistance));
    }

    /// Whether the token of a child lies in its box, ready to be dragged.
    bool tokenWaits(int player) const {
        const auto& token = game->currentToken();
        // The order matters: the token and its transform are tested before position() is read
        // below, because between turns there may be none.
        if (!game->enabled() || game->currentTurn() != player || !token || !token->transform) return false;
        const Vector3 box = Scene::find("player" + std::to_string(player) + "Box")->transform().position();
        return testing::Value(token->position(), isNear(box));
    }

    /// Drops the children's tokens, by dragging them from their boxes, until the win screen shows.
    void playMatch(const Picker& pickFor1, const Picker& pickFor2 = {}) {
        // A bound for a match that never ends. Even three full boards take only 126 tokens.
        for (int moves = 0; moves < 200; ++moves) {
            int player = 0;
            ASSERT_TRUE(stepUntil(
                [&] {
                    // Without pickFor2, player 2 is the computer: its token is never reported as
                    // waiting, and the loop steps on until player 1's turn or the win screen.
                    player = tokenWaits(1) ? 1 : pickFor2 && tokenWaits(2) ? 2 : 0;
                    return player != 0 || shows("win");
                },
                40));
            // No player here means that the win screen ended the wait, since running out of time
            // has already failed the assertion.
            if (player == 0) return;
            const int column = (player == 1 ? pickFor1 : pickFor2)(*board);
            play("drag player" + std::to_string(player) + "Box column" + std::to_string(column) + "/drop_here");
            stepSeconds(0.3f);
        }
        FAIL() << "the match did not end";
    }

    /// Player 1 takes the character in the middle, player 2 the one after it.
    void chooseTwo() { play("wait 0.7\ntap centre\nwait 0.2\ndrag centre left 0.3\nwait 0.7\ntap centre\nwait 0.1"); }

    static Picker randomColumns(std::uint32_t seed) {
        // Shared, because the lambda's call operator is const and std::function copies its target:
        // every copy of the Picker draws from the same sequence.
        auto random = std::make_shared<std::mt19937>(seed);
        return [random](const FIAR& board) {
            std::vector<int> open;
            for (int c = 0; c < FIAR::cols; ++c) {
                if (board.lastPosInColumn[c] < FIAR::rows) open.push_back(c);
            }
            // Needs at least one open column, as size() - 1 would wrap around at zero.
            return open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(*random)];
        };
    }

    /// Looks four plies ahead, and else drops at random.
    static Picker cleverColumns(std::uint32_t seed) {
        auto random = std::make_shared<std::mt19937>(seed);
        return [random](const FIAR& board) {
            std::array<int, FIAR::rows * FIAR::cols> owner{};
            std::array<int, FIAR::cols> height{};
            for (int c = 0; c < FIAR::cols; ++c) {
                height[c] = board.lastPosInColumn[c];
                // A free cell is -1 on the board but 0 here, since at() below keeps -1 for places
                // off the board. The search works on these copies and leaves the game untouched.
                for (int r = 0; r < FIAR::rows; ++r) owner[r * FIAR::cols + c] = std::max(board.at(r, c).ofPlayer, 0);
            }
            const auto at = [&](int r, int c) { return FIAR::onBoard(r, c) ? owner[r * FIAR::cols + c] : -1; };
            // Counts the cell itself without reading it, so it can be asked before the token is
            // placed.
            const auto wins = [&](int r, int c, int p) {
                for (const auto& [dr, dc] : {std::pair{0, 1}, {1, 0}, {1, 1}, {1, -1}}) {
                    int n = 1;
                    for (const int s : {1, -1}) {
                        for (int k = 1; at(r + s * k * dr, c + s * k * dc) == p; ++k) ++n;
                    }
                    if (n >= 4) return true;
                }
                return false;
            };
            // The value for p, who is to move: 1 a win, -1 a loss, 0 open or drawn. At depth 0
            // only an immediate win is looked for, so best starts at 0 there; deeper, it starts at
            // -1 and has to be raised by a move that does not lose.
            std::function<int(int, int)> value = [&](int p, int depth) {
                int best = depth == 0 ? 0 : -1;
                bool any = false;
                for (int c = 0; c < FIAR::cols; ++c) {
                    if (height[c] >= FIAR::rows) continue;
                    any = true;
                    const int r = height[c];
                    // Returns before anything is placed, so there is nothing to undo.
                    if (wins(r, c, p)) return 1;
                    if (depth == 0) continue;
                    owner[r * FIAR::cols + c] = p, ++height[c];
                    best = std::max(best, -value(3 - p, depth - 1));
                    owner[r * FIAR::cols + c] = 0, --height[c];
                }
                // No open column means a full board, which is a draw and not the loss that best
                // would say.
                return any ? best : 0;
            };
            int best = -2;
            std::vector<int> columns;
            for (int c = 0; c < FIAR::cols; ++c) {
                if (height[c] >= FIAR::rows) continue;
                const int r = height[c];
                owner[r * FIAR::cols + c] = 1, ++height[c];
                // A win at once is worth 2 and a forced win later 1, so the picker finishes the
                // game instead of putting the win off. value(2, 3) looks at the other's move and
                // three more.
                const int v = wins(r, c, 1) ? 2 : -value(2, 3);
                owner[r * FIAR::cols + c] = 0, --height[c];
                if (v > best) best = v, columns.clear();
                if (v == best) columns.push_back(c);
            }
            return columns[std::uniform_int_distribution<std::size_t>(0, columns.size() - 1)(*random)];
        };
    }

    // Ignores the board, so the caller must choose columns that cannot fill up before the game is
    // won.
    static Picker column(int c) {
        return [c](const FIAR&) { return c; };
    }

    // Ends in a slash, ready to be put before the name of a screen.
    std::string root;
    /// From the play screen to the main screen.
    void back() {
        play("tap Back_PA\nwait 0.8");
        ASSERT_TRUE(shows("main"));
    }

    Handle<MainScreenAndChoosePlayer> menu;
    Handle<PlayArea> game;
    Handle<FIAR> board;
};

TEST_F(FourInARow, IsPlayedInBothModesByTouchesAndLeftForTheHub) {
    open("four_in_a_row");
    // Two children: the first wins twice in its column.
    play("tap Multi");
    chooseTwo();
    ASSERT_TRUE(stepUntil([&] { return game->enabled(); }, 2));
    // The carousel opens on picture 0, and the one swipe in chooseTwo() brings up picture 1.
    EXPECT_EQ(board->player1Character, menu->charactersTex[0]);
    EXPECT_EQ(board->player2Character, menu->charactersTex[1]);
    ASSERT_NO_FATAL_FAILURE(playMatch(column(0), column(1)));
    stepSeconds(0.6f);
    EXPECT_TRUE(shows("win"));
    // The second win of a player ends the match.
    EXPECT_EQ(game->gamesWon(1), 2);
    EXPECT_EQ(find<engine::SpriteRenderer>("win/winner")->sprite(), menu->charactersTex[0]);
    play("tap Back_WS\nwait 0.8");
    EXPECT_TRUE(shows("main"));

    // Against the computer on hard, which takes another of the first five.
    for (int seed = 1; seed <= 2; ++seed) {
        // Seeds the engine's generator, while the child's drops have their own with the same
        // number. The two wins expected of the computer below rest on the games these seeds give.
        engine::Random::seed(seed);
        play("tap Single\nwait 0.7\ntap Hard\nwait 0.7\ntap centre");
        ASSERT_TRUE(stepUntil([&] { return game->enabled(); }, 2));
        EXPECT_EQ(board->diffMode, FIAR::difficulty::hard);
        EXPECT_NE(board->player2Character, board->player1Character);
        const auto& pictures = menu->charactersTex;
        // The position of the computer's picture in the list, from 0, so the first five are 0 to
        // 4.
        const auto taken = std::ranges::find(pictures, board->player2Character) - pictures.begin();
        EXPECT_LT(taken, 5);
        ASSERT_NO_FATAL_FAILURE(playMatch(randomColumns(seed)));
        stepSeconds(0.6f);
        EXPECT_TRUE(shows("win"));
        EXPECT_EQ(game->gamesWon(2), 2);
        play("tap Back_WS\nwait 0.8");
        EXPECT_TRUE(shows("main"));
    }
    // Neither a match between two children nor one lost to the computer pays stars.
    EXPECT_EQ(engine::Preferences::getInt("StarsCollected"), 0);
    play("tap Quit");
    EXPECT_TRUE(stepUntil([] { return Scene::name() == "IndaiScene"; }, 3));
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(FourInARow, InTheGaragePaysFifteenStarsForAWinOnHardAndClosesToTheContentMenu) {
    open("four_in_a_row_garage");
    const int stars = engine::Preferences::getInt("StarsCollected");
    bool won = false;
    // The clever child may lose to the hard computer, so it gets up to eight matches with
    // different seeds. The loop stops at the first win, so the 15 stars checked below also show
    // that lost matches paid nothing.
    for (int match = 0; match < 8 && !won; ++match) {
        engine::Random::seed(match);
        play("tap Single\nwait 0.7\ntap Hard\nwait 0.7\ntap centre");
        ASSERT_TRUE(stepUntil([&] { return game->enabled(); }, 2));
        ASSERT_NO_FATAL_FAILURE(playMatch(cleverColumns(match)));
        won = game->gamesWon(1) == 2;
        stepSeconds(0.6f);
        ASSERT_TRUE(shows("win"));
        // Back at once, while the stars still fly: the menu puts the bank away when it is done.
        play("tap Back_WS\nwait 0.8");
    }
    ASSERT_TRUE(won);
    EXPECT_EQ(engine::Preferences::getInt("StarsCollected"), stars + 15);
    // Still open just after the way back, and then it must close without another touch.
    EXPECT_TRUE(StarScoreScreen::singleton->active());
    EXPECT_TRUE(stepUntil([] { return !StarScoreScreen::singleton->active(); }, 15));

    // A game that leaves the sound down and the input off leaves neither so.
    play("tap Quit");
    // Set after the tap on Quit and before the hub's menu is back, so it is the closing of the
    // game that has to restore both.
    engine::AudioListener::setVolume(0);
    vantu::InputX::setEnabled(false);
    ASSERT_TRUE(stepUntil([] { return isActive("game3:FourInARow") && !isActive("four_in_a_row(Clone)"); }, 3));
    EXPECT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_TRUE(vantu::InputX::enabled());
    // Opens the game once more, to show that the first closing left it fit to start again.
    play("wait 0.5\ntap game3:FourInARow\nuntil Single");
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(FourInARow, InTheGaragePaysFiveStarsOnEasy) {
    open("four_in_a_row_garage");
    const int stars = engine::Preferences::getInt("StarsCollected");
    engine::Random::seed(3);
    play("tap Single\nwait 0.7\ntap Easy\nwait 0.7\ntap centre");
    ASSERT_TRUE(stepUntil([&] { return game->enabled(); }, 2));
    ASSERT_NO_FATAL_FAILURE(playMatch(cleverColumns(3)));
    // Asserted, because the five stars mean something only if this one match was won.
    ASSERT_EQ(game->gamesWon(1), 2);
    stepSeconds(0.6f);
    EXPECT_EQ(engine::Preferences::getInt("StarsCollected"), stars + 5);
}

TEST_F(FourInARow, InTheToyAppHidesTheHubsBackAndQuitsThroughTheHub) {
    open("four_in_a_row_toys");
    // While the game is open the hub's own back button is hidden; it must return after Quit, and
    // still lead out to the door.
    EXPECT_FALSE(isActive("hub_back"));
    play("tap Multi");
    chooseTwo();
    ASSERT_NO_FATAL_FAILURE(playMatch(column(3), column(4)));
    stepSeconds(0.6f);
    EXPECT_TRUE(shows("win"));
    play("tap Back_WS\nwait 0.8\ntap Quit");
    ASSERT_TRUE(stepUntil([] { return isActive("game_four_in_a_row") && !isActive("four_in_a_row(Clone)"); }, 3));
    EXPECT_TRUE(isActive("hub_back"));
    play("tap hub_back");
    EXPECT_TRUE(stepUntil([] { return isActive("door_toys"); }, 3));
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(FourInARow, ATokenCaughtOnItsWayBackFliesBackAgainAndStillDrops) {
    open("four_in_a_row");
    play("tap Multi");
    chooseTwo();
    ASSERT_TRUE(stepUntil([&] { return tokenWaits(1); }, 5));
    const Vector3 box = Scene::find("player1Box")->transform().position();
    // Let go beside the board: it flies back, and is caught half way and let go again outside the box.
    play("drag player1Box 15%,50% 0.3");
    // Long enough for the token to be on its way, short enough that it has not arrived, so the
    // finger meets it in flight.
    stepSeconds(0.2f);
    const Vector2 caught = game->mainCam->worldToScreen(game->currentToken()->position()).xy();
    fingerDown(caught);
    step();
    fingerMove({caught.x, caught.y + 60});
    step(3);
    fingerMove(pointOf("column5/drop_here"));
    // The finger is lifted over the drop place of column 5, yet the token is expected back in its
    // box and not in that column.
    step(20);
    fingerUp();
    step();
    EXPECT_TRUE(stepUntil([&] { return tokenWaits(1); }, 1.5f)) << "the token stayed where it was let go";
    EXPECT_THAT(game->currentToken()->position(), isNear(box));
    // An ordinary drag afterwards shows that the interrupted flight has not left the token stuck.
    play("drag player1Box column2/drop_here\nwait 0.2");
    EXPECT_EQ(board->lastPosInColumn[2], 1);
}

TEST_F(FourInARow, BackFromPlayerSelectLeavesTheCarouselOutOfReach) {
    open("four_in_a_row");
    const engine::Rect centre = menu->centreRect();
    // The second round starts from what the first left behind, so something not put away on the
    // first way back would show here.
    for (int round = 0; round < 2; ++round) {
        play("tap Multi\nwait 0.8\ntap BackPC\nwait 0.8");
        EXPECT_TRUE(shows("main"));
        EXPECT_FALSE(menu->takesScrollInput());
        // A tap where the middle picture was, between the main screen's buttons.
        tap({centre.x + centre.width / 2, centre.y + centre.height / 2});
        // Leaves time for a late reaction: a wrongly accepted tap would have chosen a character by
        // now.
        stepSeconds(1.5f);
        EXPECT_FALSE(board->player1Character);
        EXPECT_FALSE(game->enabled());
    }
}

TEST_F(FourInARow, ASwipeTurnsTheCarouselOneCharacterAndWrapsAround) {
    open("four_in_a_row");
    play("tap Multi\nwait 0.8");
    const int n = menu->totalTextures();
    play("drag centre left 0.3\nwait 0.7");
    EXPECT_EQ(menu->shownIndex(), 1);
    // Two swipes back from 1 pass 0 and come out at the last picture, n - 1.
    play("drag centre right 0.3\nwait 0.7\ndrag centre right 0.3\nwait 0.7");
    EXPECT_EQ(menu->shownIndex(), n - 1);
    // A short push moves nothing.
    const Vector2 from = pointOf("centre");
    drag(from, {from.x + 30, from.y}, 10);
    stepSeconds(0.7f);
    EXPECT_EQ(menu->shownIndex(), n - 1);
    // None of the swipes may count as a tap, which would have chosen the character in the middle.
    EXPECT_FALSE(board->player1Character);
}

TEST_F(FourInARow, TheTakenCharacterShowsAsADarkFigureOnItsLightCard) {
    open("four_in_a_row");
    play("tap Multi\nwait 0.8\ntap centre\nwait 0.2");
    ASSERT_TRUE(board->player1Character);
    const engine::Image screen = screenshot();
    // Reads the colour at a point of the card, given as a share of the picture's width from its
    // middle: 0 is the middle, and -0.42 and 0.42 lie near the two sides. All points come from the
    // one screenshot, so they belong to the same frame.
    const auto pixel = [&](std::string_view slot, float across) {
        const Transform& picture = Scene::find(root + "player_select/" + std::string(slot))->transform();
        const Vector3 point = picture.position() + Vector3{across * picture.localScale().x, 0, 0};
        const Vector2 at = game->mainCam->worldToScreen(point).xy();
        return screen.at(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const auto light = [](engine::Color32 c) { return c.r > 150 && c.g > 150 && c.b > 150; };
    const auto dark = [](engine::Color32 c) { return c.r < 60 && c.g < 60 && c.b < 60; };
    // The figure in the middle of the card, and the card's own colour at its side.
    EXPECT_TRUE(dark(pixel("centre", 0)));
    EXPECT_TRUE(light(pixel("centre", -0.42f)));
    EXPECT_TRUE(light(pixel("centre", 0.42f)));
    // The card to the right has not been taken, so its figure must not be dark.
    EXPECT_FALSE(dark(pixel("right", 0)));
}

// The cards beside the chosen one are as solid as it is: their figures are pale on them, and no tree or house shows
// through.
TEST_F(FourInARow, TheSideCardsHideTheSceneryBehindThem) {
    open("four_in_a_row");
    play("tap Multi\nwait 0.8");
    const engine::Image screen = screenshot();
    const auto pixel = [&](std::string_view slot, Vector2 across) {
        const Transform& picture = Scene::find(root + "player_select/" + std::string(slot))->transform();
        const Vector3 scale = picture.localScale();
        const Vector3 point = picture.position() + Vector3{across.x * scale.x, across.y * scale.y, 0};
        const Vector2 at = game->mainCam->worldToScreen(point).xy();
        return screen.at(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    // The side of the middle card gives the colour to compare with, so the test does not depend on
    // a fixed one.
    const engine::Color32 card = pixel("centre", {-0.42f, 0});
    for (const char* slot : {"left", "right"}) {
        // Points near the sides, two corners and the top, chosen to miss the figure in the middle
        // of the card.
        for (const Vector2 across : {Vector2{-0.42f, 0}, {0.42f, 0}, {-0.4f, 0.4f}, {0.4f, -0.4f}, {0, 0.45f}}) {
            const engine::Color32 seen = pixel(slot, across);
            // The three channel differences are added up: 4, 4 and 3 make 11 and pass, while 4 in
            // each makes 12 and fails. A little change from filtering is allowed, a tree behind
            // the card is not.
            EXPECT_TRUE(std::abs(seen.r - card.r) + std::abs(seen.g - card.g) + std::abs(seen.b - card.b) < 12)
                << slot << " card at " << across.x << ',' << across.y << ": " << int{seen.r} << ',' << int{seen.g}
                << ',' << int{seen.b};
        }
    }
}

TEST_F(FourInARow, BackDuringTheComputersMoveLeavesAnEmptyBoardAndSurvivesAMonkey) {
    open("four_in_a_row");
    for (int round = 0; round < 6; ++round) {
        play("tap Single\nwait 0.7\ntap Medium\nwait 0.7\ntap centre");
        ASSERT_TRUE(stepUntil([&] { return tokenWaits(1); }, 6));
        play("drag player1Box column3/drop_here");
        // Goes back at another moment in each round, from 2.2 s after the drop to 6.2 s in the
        // last, to catch the computer's move at different stages.
        stepSeconds(2.2f + 0.8f * round);
        play("tap Back_PA\nwait 0.8");
        ASSERT_TRUE(shows("main"));
        EXPECT_EQ(board->TokenCount, 0);
        // An empty count is not enough: a token still in the air must be gone from the scene too.
        EXPECT_FALSE(isActive("Token(Clone)")) << round;
    }
    play("tap Single\nwait 0.7\ntap Easy\nwait 0.7\ntap centre\nwait 3\nmonkey 120");
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(FourInARow, TheComputerHoversOverTwoOtherColumnsAndTheWinningLineBlinksToOpaque) {
    open("four_in_a_row");
    play("tap Single\nwait 0.7\ntap Hard\nwait 0.7\ntap centre");
    ASSERT_TRUE(stepUntil([&] { return tokenWaits(1); }, 6));
    play("drag player1Box column3/drop_here");
    ASSERT_TRUE(stepUntil([&] { return game->currentTurn() == 2 && game->currentToken() != nullptr; }, 4));
    // Kept for the whole move, so the polling below follows this one token until it has landed.
    const auto token = game->currentToken();
    const float hover = find<engine::Transform>("top_edge")->position().y + 0.5f;
    std::vector<float> stops;  // Where it rests at the hover height.
    Vector3 last = token->position();
    ASSERT_TRUE(stepUntil(
        [&] {
            const Vector3 at = token->position();
            // Resting means that it is at the hover height and has not moved sideways since the
            // last poll.
            const bool rests = std::abs(at.y - hover) < 1e-3f && std::abs(at.x - last.x) < 1e-5f;
            // A long rest is recorded once, because a new stop must differ from the one before.
            // That is also why only the last stop needs comparing with the others below.
            if (rests && (stops.empty() || std::abs(stops.back() - at.x) > 1e-3f)) stops.push_back(at.x);
            last = at;
            return board->TokenCount == 2;
        },
        12));
    // Two other columns, then its own.
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_NE(stops[0], stops[2]);
    EXPECT_NE(stops[1], stops[2]);
    back();

    // Two children: player 1 fills the first column and wins; its four tokens blink and end opaque.
    play("tap Multi");
    chooseTwo();
    // Seven tokens in turn: player 1 gets the 1st, 3rd, 5th and 7th, which fill rows 0 to 3 of
    // column 0, while player 2 has only three in column 1.
    for (int i = 0; i < 7; ++i) {
        const int player = i % 2 + 1;
        ASSERT_TRUE(stepUntil([&] { return tokenWaits(player); }, 6));
        play("drag player" + std::to_string(player) + "Box column" + std::to_string(player - 1) + "/drop_here");
    }
    // Shared pointers keep the tokens alive for the colour checks, even once the board has let go
    // of them.
    std::vector<std::shared_ptr<Token>> line;
    for (int r = 0; r < 4; ++r) line.push_back(board->at(r, 0).token);
    ASSERT_TRUE(stepUntil([&] { return board->TokenCount == 7; }, 5));
    float faintest = 1;
    // The condition is never true on purpose: it samples the colour at each step for the whole
    // time, and the result of stepUntil() does not matter.
    stepUntil(
        [&] {
            faintest = std::min(faintest, line[0]->renderer->color().a);
            return false;
        },
        1.8f);  // The blinking takes 1.5 s, and the board is cleared 2 s after the win.
    EXPECT_FLOAT_EQ(faintest, 0.2f);
    for (const auto& token : line) EXPECT_EQ(token->renderer->color().a, 1) << "ends opaque";
}

/// A move order of two players that fills the board without a line of four.
std::vector<int> drawnGame() {
    // A search with steps back: it drops tokens in turn, refuses any that would make four, and
    // takes the last one back when no column is left. It tries the columns from the left without
    // chance, so the order of moves is the same each time.
    std::array<int, FIAR::rows * FIAR::cols> owner{};
    std::array<int, FIAR::cols> height{};
    std::vector<int> moves;
    const auto at = [&](int r, int c) { return FIAR::onBoard(r, c) ? owner[r * FIAR::cols + c] : -1; };
    const auto four = [&](int r, int c, int p) {
        for (const auto& [dr, dc] : {std::pair{0, 1}, {1, 0}, {1, 1}, {1, -1}}) {
            int n = 1;
            for (const int s : {1, -1}) {
                for (int k = 1; at(r + s * k * dr, c + s * k * dc) == p; ++k) ++n;
            }
            if (n >= 4) return true;
        }
        return false;
    };
    // True leaves the 42 moves in place; false leaves the board and the list as they were before
    // the call. It is a std::function so that it can call itself.
    std::function<bool()> fill = [&] {
        if (moves.size() == owner.size()) return true;
        const int p = static_cast<int>(moves.size() % 2) + 1;
        for (int c = 0; c < FIAR::cols; ++c) {
            const int r = height[c];
            // Asked before the token is placed, for the player whose turn it is, so no line of
            // four ever comes to stand on the board.
            if (r >= FIAR::rows || four(r, c, p)) continue;
            owner[r * FIAR::cols + c] = p, ++height[c], moves.push_back(c);
            if (fill()) return true;
            owner[r * FIAR::cols + c] = 0, --height[c], moves.pop_back();
        }
        return false;
    };
    fill();
    return moves;
}

TEST_F(FourInARow, ADrawClearsTheBoardWithoutAScoreAndPlayer1BeginsAgain) {
    const std::vector<int> moves = drawnGame();
    // Would also catch a search that found nothing, as moves would then be empty.
    ASSERT_EQ(moves.size(), 42u);
    open("four_in_a_row");
    play("tap Multi");
    chooseTwo();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int player = static_cast<int>(i % 2) + 1;
        ASSERT_TRUE(stepUntil([&] { return tokenWaits(player); }, 6)) << "move " << i;
        play("drag player" + std::to_string(player) + "Box column" + std::to_string(moves[i]) + "/drop_here");
    }
    ASSERT_TRUE(stepUntil([&] { return board->TokenCount == 0; }, 4));
    EXPECT_THAT(log.infos(), testing::Contains("No one wins"));
    // The 42nd token was player 2's, and the new game must offer player 1 a token without any
    // touch.
    EXPECT_TRUE(stepUntil([&] { return tokenWaits(1); }, 2.5f));
    EXPECT_EQ(game->gamesWon(1) + game->gamesWon(2), 0);
    EXPECT_EQ(find<engine::SpriteRenderer>("p1Score1")->sprite(), game->numbersScore[0]);
    // A token may well be active, namely the new one in player 1's box. Only one that still fills
    // the bottom left cell as well is a failure.
    EXPECT_FALSE(isActive("Token(Clone)") && board->at(0, 0).hasToken());
}

TEST_F(FourInARow, ATokenLetGoLowIsLiftedAboveItsColumnAndTheMusicSwitchMutesOnlyTheTune) {
    open("four_in_a_row");
    play("tap Multi");
    chooseTwo();
    ASSERT_TRUE(stepUntil([&] { return tokenWaits(1); }, 5));
    const auto token = game->currentToken();
    // Let go over the lower half of the fifth column.
    const Vector3 low = board->at(1, 4).pos;
    play("drag player1Box " + std::to_string(static_cast<int>(game->mainCam->worldToScreen(low).x)) + "," +
         std::to_string(static_cast<int>(game->mainCam->worldToScreen(low).y)));
    float highest = token->position().y;
    // Never true, so that the highest point of the whole flight is found over the two seconds.
    stepUntil(
        [&] {
            highest = std::max(highest, token->position().y);
            return false;
        },
        2);
    // The token must rise to 1.5 above the top cell before it falls, with a small allowance for
    // rounding. It then comes to rest in the bottom cell, because the column was empty.
    EXPECT_GE(highest, board->at(FIAR::rows - 1, 4).pos.y + 1.5f - 1e-3f);
    EXPECT_THAT(token->position(), isNear(board->at(0, 4).pos));

    const auto tune = find<engine::AudioSource>("tune");
    play("tap Music\nwait 0.3");
    EXPECT_EQ(tune->volume(), 0);
    EXPECT_EQ(find<engine::SpriteRenderer>("Music/_AnimationChild")->sprite(), game->musicOff);
    play("tap Music\nwait 0.3");
    EXPECT_EQ(tune->volume(), 1);
    // The listener's volume covers all sounds, so it must stay at 1 while the switch turns only
    // the tune's own volume off and on.
    EXPECT_EQ(engine::AudioListener::volume(), 1);
}

}  // namespace
}  // namespace tovemark::FIARN
