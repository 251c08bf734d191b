/*
 * Plays the jigsaw games through their hubs with scripted fingers and checks what a child would
 * see: which picture is up, where the pieces lie, how large they are drawn and when a win moves
 * on. Each test enters a route, looks the game up in the scene, then alternates input and waiting
 * with assertions, so the lengths of the waits are part of what is tested. Some texture handles
 * are kept past the moment of release to see them turn empty.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "games/puzzle/puzzles/puzzle_game.h"
#include "games/puzzle/puzzles/puzzle_menu.h"
#include "quern/render/sprite_quad.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Vector2;

class Jigsaws : public test::PlayTest {
protected:
    void lay(int piece) { play(fmt::format("drag piece{0} outline{0} 0.1", piece)); }

    void layAll() {
        // The count comes from the game now in the scene, as it differs between hubs; 4 holders
        // give drags for pieces 0 to 3.
        const std::size_t holders = engine::Scene::findComponent<Jigsaw>()->PieceHolders.size();
        for (std::size_t piece = 0; piece < holders; ++piece) lay(static_cast<int>(piece));
    }

    static Handle<engine::Texture> imageOf(const Handle<quern::spriteQuad>& quad) {
        return quad->renderer()->sharedMaterial()->mainTexture();
    }

    static int starCount() {
        int count = 0;
        // Sums over every particle system in the scene, so zero means that no effect at all is
        // left.
        for (const auto& stars : engine::Scene::findComponents<engine::ParticleSystem>())
            count += stars->particleCount();
        return count;
    }
};

TEST_F(Jigsaws, EveryPictureIsPlayedInTurnAndBackReturns) {
    for (const char* route : {"jigsaw", "movie_jigsaw"}) {
        restart();
        enter(route);
        const auto game = engine::Scene::findComponent<Jigsaw>();

        for (int played = 0; played < 9; ++played) {
            const int level = game->currentLevelIndex();
            layAll();
            ASSERT_EQ(game->state(), Jigsaw::State::Win) << route << level;
            // After the last piece the checks fall at about 1.8, 2.8 and 3.1 seconds: stars fly at
            // the first, the picture still stands at the second, and at the third the next one is
            // up without stars.
            play("wait 1.8");
            EXPECT_GT(starCount(), 100);
            play("wait 1");
            EXPECT_EQ(game->currentLevelIndex(), level);
            play("wait 0.3");
            // Wraps round: after index 8 comes (8 + 1) % 9 = 0.
            EXPECT_EQ(game->currentLevelIndex(), (level + 1) % 9);
            EXPECT_EQ(starCount(), 0);
        }
        // Taken while the game is open; the handle must turn empty once the hub is left.
        const auto picture = imageOf(game->BackgroundQuad);
        play("tap hub_back\nuntil game_jigsaw\nwait 1\ntap hub_back\nuntil door_pictures");
        EXPECT_FALSE(picture);
    }
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

// No hub's jigsaw shows the pictures of another, and the toddlers' has the fewest pieces.
TEST_F(Jigsaws, EachHubHasNinePicturesOfItsOwn) {
    std::map<std::string, std::string> hubOf;
    std::map<std::string, std::size_t> pieces;
    for (const char* route : {"jigsaw", "movie_jigsaw", "toy_jigsaw", "toddler_jigsaw"}) {
        restart();
        enter(route);
        const auto game = engine::Scene::findComponent<Jigsaw>();
        EXPECT_GE(game->Levels.size(), 9u) << route;
        for (const PuzzleLevel& level : game->Levels) {
            // Cuts the name of the first piece at its last underscore, so "a_b_3" gives "a_b"; a
            // name without one stays whole.
            const std::string picture = level.Pieces.at(0).substr(0, level.Pieces.at(0).rfind('_'));
            // An existing entry is left alone, so first still names the route that had the picture
            // before. A picture used twice in one hub fails as well.
            const auto [first, isNew] = hubOf.try_emplace(picture, route);
            EXPECT_TRUE(isNew) << picture << " is in " << first->second << " and " << route;
        }
        pieces[route] = game->PieceHolders.size();
    }
    for (const char* route : {"jigsaw", "movie_jigsaw", "toy_jigsaw"})
        EXPECT_LT(pieces["toddler_jigsaw"], pieces[route]);
}

TEST_F(Jigsaws, APieceIsTakenWithin50AndStaysWithin80OfItsOwnOutline) {
    enter("jigsaw");
    const auto piece = find<quern::spriteQuad>("piece0");
    const auto outline = find<quern::spriteQuad>("outline0");
    const Vector2 slot = pointOf("piece0");

    // A touch 52 away leaves the piece at its tray size of 140; a second finger at 48 takes it,
    // and it grows to 250.
    fingerDown(slot + Vector2{0, 52});
    step(2);
    EXPECT_EQ(piece->size2(), Vector2(140, 140));
    fingerDown(slot + Vector2{0, 48}, 1);
    step(2);
    EXPECT_EQ(piece->size2(), Vector2(250, 250));
    fingerDown(pointOf("piece1"), 2);
    step(2);
    EXPECT_EQ(find<quern::spriteQuad>("piece1")->size2(), Vector2(140, 140)) << "one piece at a time";
    play("up 0\nup 1\nup 2\nwait 0.1");

    // Two ways to miss: just over 80 from its own outline, and exactly on the outline of another
    // piece. Both must send the piece back to its slot at tray size.
    for (const Vector2 miss : {pointOf("outline0") + Vector2{82, 0}, pointOf("outline1")}) {
        drag(slot, miss);
        step();
        EXPECT_TRUE(piece->active());
        EXPECT_EQ(pointOf("piece0"), slot);
        EXPECT_EQ(piece->size2(), Vector2(140, 140));
    }

    // The outline's first image has to be fetched before the drop, which replaces it with the
    // piece's own; afterwards this handle must be empty.
    const auto hollow = imageOf(outline);
    drag(slot, pointOf("outline0") + Vector2{78, 0});
    step();
    EXPECT_FALSE(piece->active());
    EXPECT_EQ(imageOf(outline), imageOf(piece));
    EXPECT_FALSE(hollow) << "endless play must not pile images up";
}

TEST_F(Jigsaws, TheMiniGameSizesPiecesByTheirImages) {
    enter("toy_jigsaw");
    const auto game = engine::Scene::findComponent<PuzzleMenu>();
    const auto piece = game->PieceHolders[0];

    for (int shown = 0; shown < 9; ++shown) {
        game->setActive(true);
        const Vector2 image = imageOf(piece)->size();
        // At rest a piece is its image divided by 2.4, or by 3.3 for index 8: an image 240 wide is
        // shown 100 wide. Pressing it restores the full 240.
        EXPECT_EQ(piece->size2(), image / (game->currentLevelIndex() == 8 ? 3.3f : 2.4f));
        play("down 0 piece0");
        EXPECT_EQ(piece->size2(), image);
        play("up 0");
    }
    EXPECT_TRUE(log.hasInfo("Loading Level: 9"));
}

// In every hub's tray, each piece of every picture lies apart from the next one, tabs and all, and whole within the
// tray's panel with room to spare.
TEST_F(Jigsaws, EveryTrayLaysItsPiecesApart) {
    constexpr float room = 8;
    for (const char* route : {"jigsaw", "movie_jigsaw", "toy_jigsaw", "toddler_jigsaw"}) {
        restart();
        enter(route);
        const auto game = engine::Scene::findComponent<Jigsaw>();
        const engine::Bounds tray = find<engine::Renderer>("tray")->bounds();
        for (std::size_t shown = 0; shown < game->Levels.size(); ++shown) {
            game->LoadNext();
            game->Reset();
            std::vector<engine::Bounds> drawn;
            for (const auto& piece : game->PieceHolders) {
                const engine::Bounds box = piece->renderer()->bounds();
                // The smaller of the two margins on each axis: 12 on the left and 9 on the right
                // give x = 9, which passes a room of 8. A piece that sticks out gives a negative
                // value.
                const Vector2 inside = engine::min(box.min() - tray.min(), tray.max() - box.max()).xy();
                EXPECT_GE(std::min(inside.x, inside.y), room)
                    << route << ", picture " << game->currentLevelIndex() << ", " << piece->name();
                drawn.push_back(box);
            }
            // Sorted by left edge, neighbours that don't touch prove that no two pieces do. The
            // numbers in the failure message are therefore places in this order, not piece
            // numbers.
            std::ranges::sort(drawn, {}, [](const engine::Bounds& box) { return box.min().x; });
            for (std::size_t i = 1; i < drawn.size(); ++i) {
                EXPECT_LT(drawn[i - 1].max().x, drawn[i].min().x)
                    << route << ", picture " << game->currentLevelIndex() << ", pieces " << i - 1 << " and " << i;
            }
        }
    }
}

TEST_F(Jigsaws, LeavingInADragOrAWinLeavesNothingBehind) {
    enter("jigsaw");
    const auto game = engine::Scene::findComponent<PuzzleGame>();

    // Finger 1 still holds the piece while the hub is left and entered again; its late release
    // comes after the check.
    play("down 1 piece0\ntap hub_back\nuntil game_jigsaw\nwait 1\ntap game_jigsaw\nuntil piece0\nwait 1");
    EXPECT_EQ(game->PieceHolders[0]->transform().localPosition(), engine::Vector3());
    play("up 1");

    layAll();
    play("wait 1\ntap hub_back\nuntil game_jigsaw\nwait 1\ntap game_jigsaw\nuntil piece0\nwait 1");
    layAll();
    // Long enough for a change of picture left over from the first win to strike, yet short of the
    // one due after this win.
    play("wait 2.8");
    EXPECT_EQ(game->state(), Jigsaw::State::Win);
}

TEST_F(Jigsaws, AMissingImageDoesNotStopTheGame) {
    enter("toddler_jigsaw");
    const auto game = engine::Scene::findComponent<PuzzleMenu>();
    // Spoils every level, so it doesn't matter which one the next activation loads.
    for (PuzzleLevel& level : game->Levels) level.Pieces[0] = "lost";
    game->setActive(false);
    step();
    game->setActive(true);

    EXPECT_TRUE(log.hasWarning("Unable to load (bytes)"));
    layAll();
    EXPECT_EQ(game->state(), Jigsaw::State::Win);
}

}  // namespace
}  // namespace tovemark
