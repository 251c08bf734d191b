#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "games/puzzle/puzzles/cutout_game.h"
#include "tests/support/play_test.h"

namespace tovemark::movies {
namespace {

using engine::Vector2;

class Cutouts : public test::PlayTest {
protected:
    Cutouts() {
        enter("cutouts");
        game = engine::Scene::findComponent<puzzleGame1>();
    }

    static Vector2 onScreen(Vector2 world) { return engine::Camera::main()->worldToScreen(world).xy(); }
    static Vector2 homeOf(const Game1PuzzlePiece& piece) { return piece.transform().parent()->position().xy(); }
    Game1PuzzlePiece& piece(int index) { return *game->CurrentPuzzle().Pieces.at(index); }

    void bring(Game1PuzzlePiece& piece, Vector2 besideHome) {
        drag(onScreen(piece.getCenter2()), onScreen(homeOf(piece) + besideHome));
    }

    Handle<puzzleGame1> game;
};

TEST_F(Cutouts, EveryPictureCanBeFinishedAndThenSounds) {
    const Game1PuzzleContainer* first = &game->CurrentPuzzle();
    for (int played = 0; played < 6; ++played) {
        Game1PuzzleContainer& picture = game->CurrentPuzzle();
        EXPECT_EQ(&picture == first, played == 0);
        for (const auto& loose : picture.Pieces) {
            EXPECT_EQ(game->state(), puzzleGame1::State::Running);
            bring(*loose, {6, -6});
            stepSeconds(1.5f);
            EXPECT_FALSE(loose->active() || loose->HidenPiece->activeSelf());
        }
        EXPECT_EQ(game->state(), puzzleGame1::State::Solved);

        tap({1000, 20});
        EXPECT_FALSE(picture.Honk->isPlaying());
        tap(onScreen(homeOf(piece(0))));
        EXPECT_TRUE(picture.Honk->isPlaying());
        play("tap next\nwait 1");
        EXPECT_FALSE(picture.active());
    }
    EXPECT_EQ(&game->CurrentPuzzle(), first);
    play("tap back\nuntil game_cutouts");
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(Cutouts, APieceReleasedTooFarFromHomeStaysAndIsPickedWithin150) {
    bring(piece(0), {-10.5f, 0});
    stepSeconds(2);
    const Vector2 left = homeOf(piece(0)) + Vector2{-10.5f, 0};
    EXPECT_THAT(piece(0).getCenter2(), test::isNear(left, 0.1f));

    drag(onScreen(left - Vector2{0, 152}), onScreen(left));
    EXPECT_THAT(piece(0).getCenter2(), test::isNear(left, 0.1f));
    fingerDown(onScreen(left - Vector2{0, 148}));
    step();
    fingerMove({0, 767});
    step(2);
    EXPECT_FLOAT_EQ(piece(0).getCenter2().y, game->BoardBoundMax.y);
    fingerUp();
    step();
}

TEST_F(Cutouts, TurningThePageStopsASlidingPiece) {
    Game1PuzzlePiece& sliding = piece(0);
    bring(sliding, {9, 0});
    play("tap prev\nwait 0.2\ntap next");
    ASSERT_EQ(&piece(0), &sliding);

    const Vector2 shuffled = sliding.getCenter2();
    stepSeconds(2);
    EXPECT_EQ(sliding.getCenter2(), shuffled);
}

}  // namespace
}  // namespace tovemark::movies
