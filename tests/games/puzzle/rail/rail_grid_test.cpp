/*
 * Tests the grid rules beneath the rail games: how a grid is filled, how a blocked way is opened,
 * and which route FindPath picks. The probe reaches into the game's own grid to build exact
 * boards, while two searches written here, one over open cells and one over track, give a second
 * answer to compare with the game's. One test runs this over thousands of seeded grids, others use
 * small boards laid by hand, and the last compares each piece's open sides with the pixels on
 * screen.
 */
#include <deque>
#include <set>

#include "app/hubs/movie_app.h"
#include "engine/graphics/camera.h"
#include "engine/math/random.h"
#include "games/puzzle/rail/rail_builder_game.h"
#include "games/puzzle/rail/water_game_menu.h"
#include "tests/support/play_test.h"

namespace tovemark {

/// Lays grids and tracks by hand, and looks inside.
struct railProbe {
    // Refers to the game without owning it, so a probe must not outlive it.
    railCore& game;

    // Changes the size only; the cells are not rebuilt until NewGrid runs.
    void side(int n) { game._tileGridSize = {n, n}; }
    void place(quern::point2 start, quern::point2 goal) {
        // Both old cells are cleared before either new one is written. Otherwise, with the start
        // moving onto the goal's old cell, clearing the goal would wipe out the start just placed.
        for (const auto& [tile, cell] : {std::pair{game.StartTile, start}, {game.GoalTile, goal}}) {
            game._tileGrid[tile == game.StartTile ? game._startPos : game._goalPos] = nullptr;
            tile->transform().setPosition({game.GetGridPosCenter(cell), 0});
        }
        game._startPos = start;
        game._goalPos = goal;
        game._tileGrid[start] = game.StartTile;
        game._tileGrid[goal] = game.GoalTile;
    }
    /// An empty grid of that side.
    void empty(int n, quern::point2 start, quern::point2 goal) {
        // The size has to be set before NewGrid builds the cells, and the ends are placed last,
        // into a grid already cleared.
        side(n);
        game.NewGrid();
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) game.RemoveTile({x, y}, true);
        }
        place(start, goal);
    }
    void obstacle(quern::point2 cell) { game.NewTile(cell, &game.ObstacleTileType); }
    void ensurePath() { game.EnsurePathExists(); }
};

namespace {

using quern::point2;

// The order matters: indices 0 and 1 are vertical, 2 and 3 horizontal. The turn rule in
// trackReachesGoal tests d < 2, and the picture test lists its flags in the same order.
constexpr std::array<point2, 4> sides{point2::north, point2::south, point2::east, point2::west};

/// The game's sides of a level, in the course.
constexpr std::array<int, 7> levelOfSide{0, 1, 2, 4, 6, 8, 10};

/// Whether the goal can be reached from the start through cells without an obstacle.
bool openWayExists(const railCore& game) {
    const int n = game.gridSize().x;
    // The start is marked beforehand, so the search never queues it again.
    std::set<std::pair<int, int>> seen{{game.startPos().x, game.startPos().y}};
    std::deque<point2> queue{game.startPos()};
    for (; !queue.empty(); queue.pop_front()) {
        if (queue.front() == game.goalPos()) return true;
        for (const point2 side : sides) {
            const point2 next = queue.front() + side;
            // The upper corner is inclusive, hence n - 1. Cells outside are dropped before the
            // grid is asked about them.
            if (!point2::insideRect(next, point2::zero, {n - 1, n - 1})) continue;
            const auto tile = game.tileAt(next);
            // A cell without a tile counts as open. It is marked when queued, so it enters the
            // queue only once.
            if ((tile && tile->TileType()->Blocked) || !seen.insert({next.x, next.y}).second) continue;
            queue.push_back(next);
        }
    }
    return false;
}

/// Whether a runner can drive from the start to the goal: a search over cells and directions of motion.
bool trackReachesGoal(const railCore& game) {
    const int n = game.gridSize().x;
    std::set<std::tuple<int, int, int>> seen;
    // Each entry is a cell about to be entered and the index of the direction of motion into it;
    // whether the cell can be entered is checked when its turn comes.
    std::deque<std::pair<point2, int>> queue;
    const RailTileType& startType = *game.tileAt(game.startPos())->TileType();
    for (int d = 0; d < 4; ++d) {
        if (startType.HasOutConnection(sides[d])) queue.emplace_back(game.startPos() + sides[d], d);
    }
    for (; !queue.empty(); queue.pop_front()) {
        const auto [cell, d] = queue.front();
        // Marked by cell and direction, because a piece entered from another side can lead
        // elsewhere. This also ends the search on a closed loop.
        if (!point2::insideRect(cell, point2::zero, {n - 1, n - 1}) || !seen.insert({cell.x, cell.y, d}).second)
            continue;
        const auto tile = game.tileAt(cell);
        if (!tile || !tile->TileType()->HasInConnection(sides[d])) continue;
        if (cell == game.goalPos()) return true;
        const RailTileType& type = *tile->TileType();
        if (type.Blocked || cell == game.startPos()) continue;
        for (int e = 0; e < 4; ++e) {
            // A turn has to change axis: moving east (2), it may leave to the north (0) or south
            // (1). Any other piece must go straight on. The open sides then decide which of these
            // exits remain.
            const bool allowed = type.Turn ? (d < 2) != (e < 2) : e == d;
            if (allowed && type.HasOutConnection(sides[e])) queue.emplace_back(cell + sides[e], e);
        }
    }
    return false;
}

/// Each cell of the route is entered and left through open sides, from the start on.
void expectDrivable(const railCore& game, const std::vector<point2>& route, bool toGoal) {
    // The route leaves out the start and begins with its neighbour, so the first step is measured
    // from here. An empty route passes when toGoal is false; with toGoal it must hold at least one
    // cell, as back() needs one.
    point2 from = game.startPos();
    for (std::size_t i = 0; i < route.size(); ++i) {
        const point2 motion = route[i] - from;
        ASSERT_EQ(point2::manhattanDistance(route[i], from), 1);
        ASSERT_TRUE(game.tileAt(from)->TileType()->HasOutConnection(motion));
        ASSERT_TRUE(game.tileAt(route[i])->TileType()->HasInConnection(motion));
        from = route[i];
    }
    if (toGoal) {
        EXPECT_EQ(route.back(), game.goalPos());
    }
}

class RailGrid : public test::PlayTest {
protected:
    void SetUp() override {
        start("MovieApp");
        findGame();
        // The game is loaded directly, without going through the hub, since most tests here work
        // on its grid alone.
        game->loadGame();
        game->setLevel(0);
    }

    void enter(std::string_view route) {
        // Hides the base version in order to look the game up again after the route is entered.
        // The toy test calls the base directly, as its game is not a WaterGameMenu.
        PlayTest::enter(route);
        findGame();
    }

    void findGame() {
        for (const auto& each : movieApp::singleton->Games) {
            if (const auto pipes = each.as<WaterGameMenu>()) game = pipes;
        }
    }

    railProbe probe() { return {*game}; }
    static void layThousands(railCore& core);

    Handle<WaterGameMenu> game;
};

TEST_F(RailGrid, EveryGridJoinsStartAndGoalAndTheSearchAgreesWithTheRules) {
    layThousands(*game);
}

TEST_F(RailGrid, TheToysGridsToo) {
    PlayTest::enter("rail_builder");
    const auto builder = engine::Scene::find("rail_builder_game(Clone)")->getComponent<railBuilderGame>();
    layThousands(*builder);
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

void RailGrid::layThousands(railCore& core) {
    railProbe probe{core};
    // A static function has no fixture to read game from; this local stands in for it, whichever
    // game was passed.
    railCore* game = &core;
    for (int side = 3; side <= 9; ++side) {
        SCOPED_TRACE(side);
        probe.side(side);
        int routes = 0;
        for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
            // Seeding for each grid makes a failure repeatable from the seed in its message alone.
            engine::Random::seed(seed);
            game->NewGrid();
            const point2 start = game->startPos();
            const point2 goal = game->goalPos();
            ASSERT_EQ(start.x, 0);
            ASSERT_EQ(goal.x, side - 1);
            if (side == 3) {
                // On the smallest grid the ends lie opposite each other: a start at y = 0 needs a
                // goal at 2, and a start at 1 a goal at 1.
                ASSERT_EQ(goal.y, 2 - start.y);
            }
            int obstacles = 0;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x)
                    obstacles += game->tileAt({x, y}) && game->tileAt({x, y})->TileType()->Blocked;
            }
            // Indexed by side, so the entries for 0 to 2 are never read: side 3 allows no
            // obstacle, side 9 up to 22.
            constexpr std::array<int, 10> most{0, 0, 0, 0, 2, 2, 4, 8, 14, 22};
            ASSERT_LE(obstacles, most[side]);
            ASSERT_FALSE(game->tileAt(start)->TileType()->Blocked);
            ASSERT_FALSE(game->tileAt(goal)->TileType()->Blocked);
            ASSERT_TRUE(openWayExists(*game)) << "seed " << seed;

            // On every other grid a track that would lead to the goal, where no obstacle is in its way.
            if (seed % 2 == 0) {
                // The track turns in the column before the goal's. With side 5, start (0, 1) and
                // goal (4, 3), it runs straight over (1, 1) and (2, 1), turns up at (3, 1), climbs
                // through (3, 2) and turns right at (3, 3).
                const int turnAt = side - 2;
                const int step = goal.y > start.y ? 1 : -1;
                const auto lay = [&](point2 cell, int type) {
                    // Cells that are not free are skipped, so an obstacle on the way leaves a gap
                    // and the goal may stay out of reach.
                    if (game->IsFree(cell)) game->SetTile(cell, &game->TileTypes[type]);
                };
                for (int x = 1; x < turnAt; ++x) lay({x, start.y}, 1);
                if (goal.y == start.y) {
                    lay({turnAt, start.y}, 1);
                } else {
                    lay({turnAt, start.y}, step > 0 ? 5 : 6);
                    for (int y = start.y + step; y != goal.y; y += step) lay({turnAt, y}, 2);
                    lay({turnAt, goal.y}, step > 0 ? 3 : 4);
                }
            }
            // A random track of the game's own pieces over the free cells.
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    const int pick = engine::Random::range(0, static_cast<int>(game->TileTypes.size()) + 2);
                    // Picks past the last type leave the cell empty, and so do digging types,
                    // which are not track.
                    if (pick < std::ssize(game->TileTypes) && !game->TileTypes[pick].Dig && game->IsFree({x, y}))
                        game->SetTile({x, y}, &game->TileTypes[pick]);
                }
            }
            std::vector<point2> route;
            const bool found = game->FindPath(route);
            ASSERT_EQ(found, trackReachesGoal(*game)) << "seed " << seed;
            ASSERT_NO_FATAL_FAILURE(expectDrivable(*game, route, found)) << "seed " << seed;
            if (!found) {
                // A failed search may hand back a dead end, but not one of a single cell.
                ASSERT_TRUE(route.empty() || route.size() >= 2);
            }
            routes += found;
        }
        // Without enough grids that do have a route, the two searches could agree by finding
        // nothing.
        EXPECT_GT(routes, 20);
    }
}

TEST_F(RailGrid, AWalledInStartIsFreedAllTheWayAndAJoinedOneLosesNothing) {
    // The meeting cell lies off the start's column: the walk turns a corner on its way.
    probe().empty(9, {0, 4}, {8, 4});
    // The first three walls close every side of the start; the other three fill the rest of the
    // column below it.
    for (const point2 wall : {point2{0, 3}, {1, 4}, {0, 5}, {0, 0}, {0, 1}, {0, 2}}) probe().obstacle(wall);
    probe().ensurePath();
    EXPECT_TRUE(openWayExists(*game));

    // The goal walled into its corner, out of the start's reach: the way starts at the goal.
    probe().empty(9, {0, 0}, {8, 8});
    for (const point2 wall : {point2{7, 8}, {8, 7}, {7, 7}}) probe().obstacle(wall);
    probe().ensurePath();
    EXPECT_TRUE(openWayExists(*game));

    probe().empty(9, {0, 4}, {8, 4});
    // Column 3 is closed below and just above y = 4, but (3, 4) is open, so the straight way
    // already exists and no obstacle may be removed.
    for (const point2 wall : {point2{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 5}, {5, 8}}) probe().obstacle(wall);
    probe().ensurePath();
    for (const point2 wall : {point2{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 5}, {5, 8}}) {
        ASSERT_TRUE(game->tileAt(wall)) << wall.ToString();
    }
}

TEST_F(RailGrid, TheLongestWalkIsDrivenAndADeadEndOfOneCellIsNot) {
    const auto lay = [&](std::initializer_list<std::pair<point2, int>> pieces) {
        for (const auto& [cell, type] : pieces) game->SetTile(cell, &game->TileTypes[type]);
    };
    // Indices into TileTypes, named after the sides a piece opens to.
    constexpr int horizontal = 1, vertical = 2, downRight = 3, rightUp = 4, upLeft = 5, leftDown = 6;

    // East, straight on, and north, round a loop: the longer wins.
    probe().empty(4, {0, 1}, {3, 1});
    lay({{{1, 1}, horizontal},
         {{2, 1}, horizontal},
         {{0, 2}, downRight},
         {{1, 2}, horizontal},
         {{2, 2}, horizontal},
         {{3, 2}, leftDown}});
    std::vector<point2> route;
    ASSERT_TRUE(game->FindPath(route));
    // Five cells by the north against three by the east. The goal is part of the route, the start
    // is not.
    EXPECT_EQ(route, (std::vector<point2>{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 1}}));

    // Two equal ways, north and south: the later one.
    probe().empty(3, {0, 1}, {2, 1});
    lay({{{0, 2}, downRight},
         {{1, 2}, horizontal},
         {{2, 2}, leftDown},
         {{0, 0}, rightUp},
         {{1, 0}, horizontal},
         {{2, 0}, upLeft}});
    // FindPath can leave the vector untouched, as the last case shows, so an old route must not
    // remain to be mistaken for a new one.
    route.clear();
    ASSERT_TRUE(game->FindPath(route));
    EXPECT_EQ(route, (std::vector<point2>{{0, 0}, {1, 0}, {2, 0}, {2, 1}}));

    // Dead ends of two cells to the north and the south: the earlier; one of a single cell is never driven.
    probe().empty(4, {0, 1}, {3, 3});
    lay({{{0, 2}, vertical}, {{0, 3}, vertical}, {{0, 0}, vertical}, {{1, 1}, vertical}});
    route.clear();
    // Even without reaching the goal, the search hands back the cells that can be driven.
    EXPECT_FALSE(game->FindPath(route));
    EXPECT_EQ(route, (std::vector<point2>{{0, 2}, {0, 3}}));
    probe().empty(4, {0, 1}, {3, 3});
    lay({{{1, 1}, horizontal}});
    // A cell outside the 4 x 4 grid serves as a marker: finding it unchanged shows that nothing
    // was written.
    route = {{9, 9}};
    EXPECT_FALSE(game->FindPath(route));
    EXPECT_EQ(route, (std::vector<point2>{{9, 9}}));
}

TEST_F(RailGrid, EachPieceOpensWhereItsPictureReaches) {
    enter("pipes");
    probe().empty(3, {0, 0}, {2, 2});
    const point2 middle{1, 1};
    const float cell = game->GridArea.x / 3;
    const auto screenAt = [&](point2 side) {
        const engine::Vector2 world =
            game->GetGridPosCenter(middle) + engine::Vector2{side.x * .46f, side.y * .46f} * cell;
        const engine::Vector3 point = engine::Camera::main()->worldToScreen({world, 0});
        return std::pair{static_cast<int>(point.x), static_cast<int>(point.y)};
    };
    play("wait .1");
    // Taken with the middle cell empty, as the base for every comparison below.
    const engine::Image bare = screenshot();
    for (const RailTileType& type : game->TileTypes) {
        // The loop sees the types as const, while NewTile takes a plain pointer.
        game->NewTile(middle, const_cast<RailTileType*>(&type));
        step();
        const engine::Image shown = screenshot();
        const std::array<bool, 4> flags{type.ConnectTop, type.ConnectBottom, type.ConnectRight, type.ConnectLeft};
        for (int i = 0; i < 4; ++i) {
            const auto [x, y] = screenAt(sides[i]);
            const engine::Color32 a = bare.at(x, y);
            const engine::Color32 b = shown.at(x, y);
            const int difference = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            // The three channel differences are added up: 20 + 20 + 20 still counts as unchanged,
            // 61 as drawn. The result must match the flag both ways, so a picture reaching a
            // closed side fails too.
            EXPECT_EQ(difference > 60, flags[i]) << type.Sprites[0] << " " << type.Orientation << " side " << i;
        }
        // Empties the cell again, so that the next type is also compared with the bare picture.
        game->RemoveTile(middle, true);
    }
}

}  // namespace
}  // namespace tovemark
