/*
 * Plays the memory games by tapping cards through the main camera, then checks states, scores,
 * pictures and the dealing of a board. The tests start with open(), which enters a route and keeps
 * the MemoryRules it finds in the handle that pair() and clearBoard() read. Boards are cleared by
 * taps alone, while the hidden board is inspected directly. Time moves with the simulated steps,
 * so the waits between taps matter as much as the taps.
 */
#include <set>

#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "games/puzzle/memory/memory_game.h"
#include "games/puzzle/memory/memory_game_basic.h"
#include "quern/render/sprite.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Vector2;

class Memory : public test::PlayTest {
protected:
    void open(std::string_view route) {
        enter(route);
        game = engine::Scene::findComponent<MemoryRules>();
    }

    static Vector2 onScreen(const Handle<MemoryCard>& card) {
        return engine::Camera::main()->worldToScreen(card->position3()).xy();
    }

    MemoryPair& pair(int index) { return *game->Board.Pairs.at(index); }
    void turn(const Handle<MemoryCard>& card) { tap(onScreen(card)); }

    // A miss turns the first cards of pairs 0 and 1, so a count above zero needs at least two
    // pairs. Those cards are needed again straight away, by the next miss or by the matching
    // below; 1.8 seconds is just past the time at which a missed card can be turned again. The
    // assertion leaves this helper, not the test that calls it.
    void clearBoard(int misses) {
        for (int i = 0; i < misses; ++i) {
            turn(pair(0).Card1);
            turn(pair(1).Card1);
            stepSeconds(1.8f);
        }
        for (const auto& found : game->Board.Pairs) {
            turn(found->Card1);
            turn(found->Card2);
        }
        ASSERT_EQ(game->state(), MemoryRules::State::Win);
    }

    /// The transition's text, once it has gone again.
    std::string awaitTransition() {
        // The text is copied while the transition shows, and the second wait lets the caller tap
        // the next board with nothing in front of it.
        EXPECT_TRUE(stepUntil([] { return stageSequence::singleton->isShowing(); }));
        const std::string text = stageSequence::singleton->Text->text();
        EXPECT_TRUE(stepUntil([] { return !stageSequence::singleton->isShowing(); }));
        return text;
    }

    Handle<MemoryRules> game;
};

TEST_F(Memory, ThreeScoredBoardsLeadToTheEndScreenAndRoundAgain) {
    for (const char* route : {"toy_memory", "movie_memory"}) {
        restart();
        open(route);
        // The second round expects the same texts and total as the first, so a restart must not
        // carry over level or score.
        for (int round = 0; round < 2; ++round) {
            clearBoard(0);
            EXPECT_EQ(awaitTransition(), "Level 1\nScore 300");
            clearBoard(3);
            EXPECT_EQ(awaitTransition(), "Level 2\nScore 200");
            clearBoard(1);

            const auto end = endScreen::singleton;
            ASSERT_TRUE(stepUntil([&] { return end->RestartButton->activeInHierarchy(); }, 15));
            play("wait 3");
            EXPECT_EQ(end->ScoreText->text(), "1400");
            play("tap " + end->RestartButton->name() + "\nwait 2");
        }
        play("tap hub_back\nuntil game_memory");
        EXPECT_THAT(engine::Scene::findComponents<MemoryCard>(), testing::IsEmpty());
    }
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
    EXPECT_EQ(memoryGame::boardScore(5, 3), 167);
}

TEST_F(Memory, TheBasicGameDealsAgainAlsoAfterBeingLeftInATry) {
    open("memory");
    for (int board = 0; board < 2; ++board) {
        clearBoard(0);
        ASSERT_TRUE(stepUntil([&] { return game->state() == MemoryRules::State::Playing; }));
        stepSeconds(0.8f);
    }
    // One card is left turned. Had the try survived the visit, the first tap of clearBoard() would
    // complete it and the pairs would no longer match.
    turn(pair(0).Card1);
    play("tap hub_back\nuntil game_memory\nwait 1\ntap game_memory\nuntil cards\nwait 1");
    clearBoard(0);
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(Memory, AMissBlocksTheBoardForASecondAndItsCardsALittleLonger) {
    open("memory");
    const auto a = pair(0).Card1, b = pair(1).Card1, c = pair(2).Card1;
    // A single press turns both cards: it lands on a and slides to b before it lifts.
    fingerDown(onScreen(a));
    step(2);
    fingerMove(onScreen(b));
    step();
    fingerUp();
    stepSeconds(0.85f);
    turn(c);
    EXPECT_TRUE(a->Flipped() && b->Flipped() && !c->Flipped());

    // Now 1.05 seconds have passed and both cards lie face down, yet a does not turn; after 0.7
    // more, at about 1.75, it does.
    stepSeconds(0.2f);
    turn(a);
    EXPECT_FALSE(a->Flipped() || b->Flipped());
    stepSeconds(0.7f);
    turn(a);
    EXPECT_TRUE(a->Flipped());
}

TEST_F(Memory, ATurnedCardShowsItsFaceUnmirrored) {
    open("memory");
    const auto card = pair(0).Card1;
    // A known picture makes the pixel offsets below meaningful whatever was dealt.
    card->PairImage->setType("memory_tractor");
    const Vector2 at = onScreen(card);
    const auto pixel = [&](int x, int y) { return pixelAt(static_cast<int>(at.x) + x, static_cast<int>(at.y) + y); };
    EXPECT_LT(pixel(0, 0).b, 128) << "the yellow star of the back";

    turn(card);
    stepSeconds(0.5f);
    EXPECT_GT(pixel(22, 26).b, 200) << "the cab's blue window is on the right";
    EXPECT_LT(pixel(22, 26).r, 100);
}

TEST_F(Memory, AHiddenBoardIsDealtFromTheBottomLeftWithDistinctCardsAndFaces) {
    open("memory");
    MemoryBoard& board = game->Board;
    game->Items->setActive(false);
    board.MaxPairs = 5;
    game->NewBoard();

    std::set<const MemoryCard*> cards;
    std::set<std::string> faces;
    for (int i = 0; i < 10; ++i) {
        const auto card = board.GetCard(i);
        cards.insert(card.get());
        faces.insert(card->PairImage->spriteType()->id());
        EXPECT_THAT(card->position3(), test::isNear(board.IndexToPosition(i)));
    }
    EXPECT_EQ(cards.size(), 10u);
    EXPECT_EQ(faces.size(), 5u);
    EXPECT_FALSE(board.GetCard(10));
    // Places 0 and 11 mirror each other through the origin, though just ten cards are dealt here.
    EXPECT_EQ(board.IndexToPosition(0), -board.IndexToPosition(11));

    const auto card = board.GetCard(0);
    // The corner itself still counts as a hit, half a unit to its right does not.
    const Vector2 corner = card->position2() + card->PairImage->size2() / 2;
    EXPECT_TRUE(card->Hit(corner));
    EXPECT_FALSE(card->Hit(corner + Vector2{0.5f, 0}));
}

}  // namespace
}  // namespace tovemark
