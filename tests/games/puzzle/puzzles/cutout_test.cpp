/*
 * Plays the cutout puzzles by dragging pieces from the tray to their homes, and measures how the
 * pieces are laid out and drawn. A piece's parent marks its home, and bring() drops a piece at a
 * chosen offset from it, which decides whether it slides in or stays. Positions are in world units
 * and pass through onScreen() before they reach a finger. The current puzzle changes with the
 * page, so piece() looks it up anew at each call. Two tests walk through all the pictures to check
 * the tray and the meshes against what the drawing shows.
 */
#include <algorithm>
#include <optional>

#include "app/components/texture_resourced.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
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

    // Takes the piece at its centre, so the offset is where its centre is let go, measured from
    // home. The tests put the limit between 9, which still slides home, and 10.5, which does not.
    void bring(Game1PuzzlePiece& piece, Vector2 besideHome) {
        drag(onScreen(piece.getCenter2()), onScreen(homeOf(piece) + besideHome));
    }

    Handle<puzzleGame1> game;
};

TEST_F(Cutouts, EveryPictureCanBeFinishedAndThenSounds) {
    const Game1PuzzleContainer* first = &game->CurrentPuzzle();
    for (int played = 0; played < 6; ++played) {
        Game1PuzzleContainer& picture = game->CurrentPuzzle();
        // The first picture may not come up again before six have been played, and the sixth page
        // turn has to lead back to it.
        EXPECT_EQ(&picture == first, played == 0);
        for (const auto& loose : picture.Pieces) {
            // The state is read before each piece is placed, so the puzzle must not count as
            // solved while one is still loose.
            EXPECT_EQ(game->state(), puzzleGame1::State::Running);
            // About 8.5 from home, near enough to slide in; the wait covers the slide.
            bring(*loose, {6, -6});
            stepSeconds(1.5f);
            EXPECT_FALSE(loose->active() || loose->HidenPiece->activeSelf());
        }
        EXPECT_EQ(game->state(), puzzleGame1::State::Solved);

        // A tap away from the picture must stay silent even when the puzzle is solved.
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

// Every picture's tray shows each piece whole, within the tray's rim, and apart from the others, at both sizes.
TEST_F(Cutouts, EveryTrayShowsItsPiecesWholeAndApart) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        restart(width, height);
        enter("cutouts");
        // The restart replaces the scene, so the handle from the constructor can no longer be
        // used.
        game = engine::Scene::findComponent<puzzleGame1>();
        for (std::size_t shown = 0; shown < game->Puzzles.size(); ++shown) {
            const Game1PuzzleContainer& picture = game->CurrentPuzzle();
            std::vector<engine::Bounds> drawn;
            for (const auto& piece : picture.Pieces) drawn.push_back(piece->renderer()->bounds());
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                SCOPED_TRACE(testing::Message() << picture.name() << ", piece " << i);
                EXPECT_GE(drawn[i].min().xy().x, game->ShuffleBoundMin.x);
                EXPECT_GE(drawn[i].min().xy().y, game->ShuffleBoundMin.y);
                EXPECT_LE(drawn[i].max().xy().x, game->ShuffleBoundMax.x);
                EXPECT_LE(drawn[i].max().xy().y, game->ShuffleBoundMax.y);
                for (std::size_t j = 0; j < i; ++j) {
                    // On each axis this is the gap between the two boxes, negative where they
                    // overlap. Boxes from 0 to 50 and from 70 to 100 give 20. A gap above 16 on
                    // one axis is enough, as pieces may lie side by side or one above the other.
                    const Vector2 apart =
                        engine::max(drawn[j].min() - drawn[i].max(), drawn[i].min() - drawn[j].max()).xy();
                    EXPECT_GT(std::max(apart.x, apart.y), 16) << "and piece " << j;
                }
            }
            play("tap next\nwait 1");
        }
    }
}

/// The box, in a piece's own units, of what its mesh shows of the drawing: the texels that its triangles cover and
/// that are not wholly clear.
engine::Bounds shownBy(const engine::Mesh& mesh, const engine::Texture& drawing) {
    const auto& vertices = mesh.vertices();
    const auto& uv = mesh.uv();
    const Vector2 texels(static_cast<float>(drawing.width()), static_cast<float>(drawing.height()));
    const auto texelOf = [&](int vertex) { return engine::scale(uv[static_cast<std::size_t>(vertex)], texels); };
    // The texture's coordinates follow the vertices' places along each axis.
    const Vector2 place0 = vertices.front().xy(), texel0 = texelOf(0);
    // The vertex farthest from the first gives the scale with the least rounding. The two must
    // differ along both axes, since the texel distance on each is a divisor below.
    const auto far = std::ranges::max_element(vertices, {}, [&](auto v) { return (v.xy() - place0).lengthSquared(); });
    const int farIndex = static_cast<int>(far - vertices.begin());
    const Vector2 span = far->xy() - place0, texelSpan = texelOf(farIndex) - texel0;
    // Units for each texel: 200 units across 400 texels give 0.5. A texture that runs against an
    // axis gives a negative value, which maps back correctly too.
    const Vector2 perTexel(span.x / texelSpan.x, span.y / texelSpan.y);

    std::optional<engine::Bounds> shown;
    const auto& triangles = mesh.triangles();
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vector2 a = texelOf(triangles[t]), b = texelOf(triangles[t + 1]), c = texelOf(triangles[t + 2]);
        // Twice the signed area of the triangle p, q, r: its sign tells on which side of the line
        // from p to q the point r lies.
        const auto side = [](Vector2 p, Vector2 q, Vector2 r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        const float turn = side(a, b, c);
        // A triangle without area covers nothing, and its zero would let every point pass the
        // inside test.
        if (turn == 0) continue;
        const Vector2 low = engine::min(engine::min(a, b), c), high = engine::max(engine::max(a, b), c);
        for (int y = static_cast<int>(low.y); y <= static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x) {
                const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Multiplying by the triangle's own turn makes the test work for both windings.
                // Centres that lie on an edge count as inside, so no texel is lost between two
                // triangles.
                const bool inside = side(a, b, p) * turn >= 0 && side(b, c, p) * turn >= 0 && side(c, a, p) * turn >= 0;
                if (!inside || drawing.pixel(x, y).a == 0) continue;
                // Back from texels to the piece's units: with 0.5 units for each texel, a centre
                // 20.5 texels right of the first vertex lies 10.25 units right of it.
                const engine::Vector3 place(place0 + engine::scale(p - texel0, perTexel), 0);
                // The box starts as a point at the first visible texel. Starting from an empty box
                // at the origin would stretch it to there.
                if (!shown) shown = engine::Bounds{place, {}};
                shown->encapsulate(place);
            }
        }
    }
    return shown.value_or(engine::Bounds{});
}

// A piece's box is what it shows of the drawing, so that the tray, which lays the pieces by their boxes, lays them by
// what a child sees. A straight side lies on it; a wavy one, a cut between two pieces, may reach past it by its waves.
TEST_F(Cutouts, EveryPieceIsAsLargeAsWhatItShows) {
    constexpr float straightReach = 4;
    constexpr float wavyReach = 22;
    for (std::size_t shown = 0; shown < game->Puzzles.size(); ++shown) {
        const Game1PuzzleContainer& picture = game->CurrentPuzzle();
        for (const auto& piece : picture.Pieces) {
            SCOPED_TRACE(picture.name() + "/" + piece->name());
            const engine::Mesh& mesh = *piece->sceneObject().getComponent<engine::MeshRenderer>()->sharedMesh();
            const engine::Bounds box = mesh.bounds();
            const engine::Bounds seen = shownBy(mesh, *game->OutlineRes->Texture());
            const auto reach = [&](int axis, float at) {
                const auto onIt =
                    std::ranges::count_if(mesh.vertices(), [&](auto v) { return std::abs(v[axis] - at) < 0.05f; });
                // Three or more vertices on a side of the box mean a straight side; a wave touches
                // it at its crests, with fewer. Without the wider allowance a wavy cut would fail
                // for its waves alone.
                return onIt >= 3 ? straightReach : wavyReach;
            };
            for (int axis : {0, 1}) {
                // Looks for empty room inside the box. A drawing that reached past the box would
                // give a negative number and pass.
                EXPECT_LE(seen.min()[axis] - box.min()[axis], reach(axis, box.min()[axis])) << "axis " << axis;
                EXPECT_LE(box.max()[axis] - seen.max()[axis], reach(axis, box.max()[axis])) << "axis " << axis;
            }
        }
        play("tap next\nwait 1");
    }
}

TEST_F(Cutouts, APieceReleasedTooFarFromHomeStaysAndIsPickedWithin150) {
    bring(piece(0), {-10.5f, 0});
    stepSeconds(2);
    const Vector2 left = homeOf(piece(0)) + Vector2{-10.5f, 0};
    EXPECT_THAT(piece(0).getCenter2(), test::isNear(left, 0.1f));

    // Pressed 152 below the centre, the drag must not move the piece; at 148 it is picked up.
    drag(onScreen(left - Vector2{0, 152}), onScreen(left));
    EXPECT_THAT(piece(0).getCenter2(), test::isNear(left, 0.1f));
    fingerDown(onScreen(left - Vector2{0, 148}));
    step();
    fingerMove({0, 767});
    step(2);
    // The finger is at the top of the screen, yet the centre of the piece stops at the upper bound
    // of the board.
    EXPECT_FLOAT_EQ(piece(0).getCenter2().y, game->BoardBoundMax.y);
    fingerUp();
    step();
}

// Taken from the tray a piece grows to its full size; let go of there again, it stays where it is at the tray's size,
// and let go of on the board it keeps its full size.
TEST_F(Cutouts, APieceLetGoOfInTheTrayTakesTheTraySizeAgain) {
    const float trayScale = piece(0).transform().localScale().x;
    // Without a smaller size in the tray, the comparisons below could not tell the two places
    // apart.
    ASSERT_LT(trayScale, 1);
    const Vector2 inTray = (game->ShuffleBoundMin + game->ShuffleBoundMax) / 2 + Vector2{0, 40};
    drag(onScreen(piece(0).getCenter2()), onScreen(inTray));
    step();
    EXPECT_FLOAT_EQ(piece(0).transform().localScale().x, trayScale);
    EXPECT_THAT(piece(0).getCenter2(), test::isNear(inTray, 0.5f));

    // Much too far from home to slide in, so the piece stays loose on the board and its scale can
    // be read.
    const Vector2 onBoard = homeOf(piece(0)) + Vector2{-120, 0};
    drag(onScreen(piece(0).getCenter2()), onScreen(onBoard));
    step();
    EXPECT_FLOAT_EQ(piece(0).transform().localScale().x, 1);
    EXPECT_THAT(piece(0).getCenter2(), test::isNear(onBoard, 0.5f));
}

TEST_F(Cutouts, TurningThePageStopsASlidingPiece) {
    Game1PuzzlePiece& sliding = piece(0);
    // Released 9 from home, the piece begins to slide, and the page is turned before it arrives.
    bring(sliding, {9, 0});
    play("tap prev\nwait 0.2\ntap next");
    ASSERT_EQ(&piece(0), &sliding);

    const Vector2 shuffled = sliding.getCenter2();
    stepSeconds(2);
    // Compared exactly: a slide still running would pull the piece out of the place it was given
    // when the page came back.
    EXPECT_EQ(sliding.getCenter2(), shuffled);
}

}  // namespace
}  // namespace tovemark::movies
