/*
 * Plays the mazes with a simulated finger that finds its own way: a breadth-first search over the
 * game's wall map gives each floor cell its distance to a target, and the finger is held a few
 * cells ahead of the ball on the shortest path. Whole mazes are solved by going to the objectives
 * in order and then to the exit. The same distances show whether a maze is closed and whether the
 * ball has jumped a wall. Other tests drive the movement directly, or build a tiny map from a
 * texture.
 */
#include <deque>

#include "app/board/game_selection_script.h"
#include "app/rewards/stage_sequence.h"
#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "engine/graphics/texture.h"
#include "engine/math/random.h"
#include "engine/storage/preferences.h"
#include "games/puzzle/maze/lab_game.h"
#include "games/puzzle/maze/lab_targets.h"
#include "games/puzzle/maze/solidity_map_circle2.h"
#include "games/puzzle/maze/solidity_map_loader2.h"
#include "quern/core/rtime.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Preferences;
using engine::Vector2;
using quern::point2;

// Walls are packed row by row, 32 cells to a word. On a map 128 wide, cell 5,1 is bit 5 + 128 =
// 133, which is bit 5 of word 4. The cell must lie on the map, since an x beyond the row's end
// would read the next row.
bool isWall(const solidityMapLoader2& map, point2 cell) {
    const int bit = cell.x + cell.y * map.MapSize().x;
    return (map.Map().at(bit / 32) >> (bit % 32)) & 1;
}

/// The steps from every floor cell to one place.
class FloorDistances {
public:
    // A breadth-first search from the place outwards. A cell gets its number on the first visit,
    // which is by a shortest way, and is not entered again. The starting cell is not tested for
    // being a wall.
    FloorDistances(const solidityMapLoader2& map, Vector2 place)
        : _size(map.MapSize()), _steps(_size.x * _size.y, unreachable) {
        std::deque<point2> queue{map.fromWorldToPix(place)};
        _steps[index(queue.front())] = 0;
        // The front is removed only after its four sides have been looked at; new cells go in at
        // the back, so the front stays the current cell throughout.
        for (; !queue.empty(); queue.pop_front()) {
            for (const point2 side : sides) {
                const point2 cell = queue.front() + side;
                if (!point2::insideRect(cell, point2::zero, _size - point2::one)) {
                    leaks = true;
                } else if (!isWall(map, cell) && at(cell) == unreachable) {
                    _steps[index(cell)] = at(queue.front()) + 1;
                    queue.push_back(cell);
                }
            }
        }
    }

    // Walls and cut-off floor answer with the unreachable value.
    int at(point2 cell) const { return _steps.at(index(cell)); }

    /// The cell that many steps nearer.
    point2 ahead(point2 cell, int steps) const {
        for (int i = 0; i < steps && at(cell) > 0; ++i) {
            // A reachable cell has a neighbour one step nearer, so taking the smallest follows a
            // shortest path. From 20 steps away, 14 steps lead to the cell at 6; from 5 away they
            // end at the place itself.
            cell += std::ranges::min(sides, {}, [&](point2 side) { return at(cell + side); });
        }
        return cell;
    }

    // Must be larger than a real path can be, so that walls lose when the nearest neighbour is
    // picked.
    static constexpr int unreachable = 1'000'000;
    bool leaks = false;  ///< The floor reaches the edge of the map.

private:
    static constexpr std::array<point2, 4> sides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

    int index(point2 cell) const { return cell.x + cell.y * _size.x; }

    // Has to stay declared before the steps, whose size is computed from it in the constructor.
    point2 _size;
    std::vector<int> _steps;
};

class Maze : public test::PlayTest {
protected:
    static Handle<solidityMapCircle2> ball() { return find<solidityMapCircle2>("ball"); }
    static Vector2 placeOf(const engine::Component& thing) { return thing.transform().position().xy(); }
    static Vector2 onScreen(Vector2 world) { return engine::Camera::main()->worldToScreen({world, 0}).xy(); }
    // Levels count from 1 and the names from 0. The icon is named by what follows the first 14
    // characters.
    static std::string iconOf(int level) { return std::string(LabGame::levelNamesNew[level - 1].substr(14)); }

    void enterLevel(int level) {
        // Stored before the app starts, so that the chosen level is already open on the board.
        Preferences::setInt("Labyrinth", level);
        start("MovieApp");
        play("wait .5\ntap game_maze\nuntil back_menu\nwait .4\ntap " + iconOf(level) + "\nuntil ball\nwait .1");
    }

    /// Leads the ball along the floor with a finger, until `arrived`.
    void leadTo(Vector2 place, const std::function<bool()>& arrived) {
        const auto rolling = ball();
        const solidityMapLoader2& map = *rolling->map;
        const FloorDistances distances(map, place);
        fingerDown(onScreen(placeOf(*rolling)));
        // The target is worked out anew from wherever the ball is at that moment, so a ball that
        // lags or slides along a wall is still led on. The finger is lifted before the assertion,
        // so a failure does not leave it down.
        const bool done = stepUntil(
            [&] {
                const point2 next = distances.ahead(map.fromWorldToPix(placeOf(*rolling)), 14);
                fingerMove(onScreen(map.toWorldCentered(next)));
                return arrived();
            },
            30);
        fingerUp();
        step();
        ASSERT_TRUE(done);
    }

    void solve() {
        const auto rolling = ball();
        // The next objective is read again after each one is collected, and the goal must stay
        // hidden until none is left. A failed assertion leaves only the function it stands in,
        // which is why callers wrap this in a check for fatal failures.
        while (const auto objective = rolling->nextObjective) {
            ASSERT_FALSE(isActive("goal"));
            ASSERT_NO_FATAL_FAILURE(leadTo(placeOf(*objective), [&] { return !objective->active(); }));
        }
        ASSERT_TRUE(isActive("goal"));
        leadTo(placeOf(*rolling->exit), [&] { return rolling->exit->won; });
    }
};

TEST_F(Maze, TwelveInARowGiveGoldAndTheBoardComesBack) {
    enter("maze");
    for (int level = 1; level < 12; ++level) {
        ASSERT_TRUE(isActive(iconOf(level) + "(Clone)")) << level;
        ASSERT_NO_FATAL_FAILURE(solve()) << level;
        EXPECT_EQ(stageSequence::singleton->Text->text(), "Level " + std::to_string(level));
        EXPECT_EQ(Preferences::getInt("Labyrinth"), level + 1);
        play("tap back");  // Does nothing under the curtain.
        ASSERT_TRUE(stepUntil([] { return !stageSequence::singleton->isShowing(); }));
    }
    // The twelfth maze stands outside the loop because it ends with the reward and not with the
    // curtain between levels.
    ASSERT_NO_FATAL_FAILURE(solve());
    play("until continue");
    EXPECT_TRUE(isActive("gold"));
    EXPECT_EQ(find<engine::TextMesh>("plate/score")->text(), "12");
    EXPECT_TRUE(GameSelectionScript::singleton->active());
    EXPECT_EQ(Preferences::getInt("Labyrinth"), 14);
    EXPECT_EQ(Preferences::getInt("LabLevelsOnARow"), 0);

    // The row was set back to zero by the gold, so one more maze earns only bronze.
    play("wait .4\ntap continue\nwait 1\ntap labyrinth_12_fladder\nuntil ball\nwait .1");
    ASSERT_NO_FATAL_FAILURE(solve());
    play("until bronze\ntap hub_back\nuntil game_maze\nwait 1.5");
    EXPECT_FALSE(GameSelectionScript::singleton->active());
    play("tap hub_back\nuntil door_movies");
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(Maze, EveryMazeIsWalledInCanBeFinishedAndHoldsAWildFinger) {
    std::vector<int> lengths;
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        enterLevel(level);
        const auto rolling = ball();
        const solidityMapLoader2& map = *rolling->map;
        const FloorDistances fromStart(map, placeOf(*rolling));
        const auto stepsTo = [&](const engine::Component& thing) {
            return fromStart.at(map.fromWorldToPix(placeOf(thing)));
        };
        EXPECT_FALSE(fromStart.leaks);
        for (auto objective = rolling->nextObjective; objective; objective = objective->next) {
            EXPECT_LT(stepsTo(*objective), FloorDistances::unreachable);
        }
        lengths.push_back(stepsTo(*rolling->exit));
        EXPECT_LT(lengths.back(), FloorDistances::unreachable);

        // From all along the way, also with frames so long that each step is the whole distance.
        const FloorDistances toExit(map, placeOf(*rolling->exit));
        // Places the ball at every tenth cell of the shortest way from start to exit.
        for (point2 from = map.fromWorldToPix(placeOf(*rolling)); toExit.at(from) > 0; from = toExit.ahead(from, 10)) {
            rolling->transform().setPosition({map.toWorldCentered(from), 500});
            for (const float frame : {1 / 60.f, 0.1f, 1 / 60.f}) {
                const Vector2 finger{engine::Random::range(-683.f, 683.f), engine::Random::range(-384.f, 384.f)};
                // The movement is called directly, without frames running, so the frame time it
                // uses is set by hand. The last round returns it to a sixtieth of a second.
                quern::rtime::smoothDelta = frame;
                for (int i = 0; i < 20; ++i) {
                    const point2 before = map.fromWorldToPix(placeOf(*rolling));
                    rolling->UpdateMovement(finger);
                    const point2 after = map.fromWorldToPix(placeOf(*rolling));
                    if (isWall(map, before) || isWall(map, after)) continue;  // It may graze a corner.
                    // Along open floor the distance to the exit changes by no more than the cells
                    // moved, with 10 to spare. A move of 3 cells may change it by 13; a jump into
                    // the next corridor would change it by the length of the way round.
                    ASSERT_LE(std::abs(toExit.at(after) - toExit.at(before)),
                              point2::manhattanDistance(before, after) + 10)
                        << "The ball went through a wall.";
                }
                ASSERT_LT(stepsTo(*rolling), FloorDistances::unreachable) << "The ball has left the floor.";
            }
        }
    }
    EXPECT_GT(lengths.back(), 1.5 * lengths.front());
}

TEST_F(Maze, ObjectivesCountOnlyInOrderAndTheArrowWaitsFiveSeconds) {
    enter("maze");
    // The ball is put on the second objective while the first is still open, so it must not be
    // collected.
    ball()->transform().setPosition(find<labObjective>("objective2")->transform().position());
    play("wait 4");
    EXPECT_TRUE(isActive("objective2"));
    EXPECT_FALSE(isActive("ball/arrow"));
    // Together the waits make 5.2 seconds, just past the arrow's delay.
    play("wait 1.2");
    EXPECT_TRUE(isActive("ball/arrow"));
    play("tap ball");
    EXPECT_FALSE(isActive("ball/arrow"));
}

TEST_F(Maze, ABallWithoutAWallNormalStaysWhereItIs) {
    enter("maze");
    const engine::Vector3 deepInTheWall{-600, 0, 500};
    ball()->transform().setPosition(deepInTheWall);
    play("tap 50%,50%");
    EXPECT_THAT(ball()->transform().position(), test::isNear(deepInTheWall));
}

TEST_F(Maze, BackLeadsToTheBoardWithAnyFingerAndThenOut) {
    enter("maze");
    play("tap back\nwait 1.5");
    EXPECT_FALSE(isActive("ball"));
    // The second level is not open yet, so the tap only leaves a line in the log.
    play("tap labyrinth_02_farm\nwait 1");
    EXPECT_TRUE(log.hasInfo("wuuuut "));
    EXPECT_FALSE(isActive("ball"));

    // The first finger rests on the maze while the second presses back, which has to answer to
    // either.
    play("tap labyrinth_01_lake\nuntil ball\ndown 1 50%,50%\ndown 2 back\nup 1\nup 2\nwait 1.5");
    // Leaves the board right after choosing a level; neither the maze nor the board may appear
    // afterwards.
    play("tap labyrinth_01_lake\ntap back_menu\nuntil game_maze\nwait 1");
    EXPECT_FALSE(isActive("ball"));
    EXPECT_FALSE(isActive("level_board"));
    play("tap game_maze\nuntil back_menu\nwait .4\ntap labyrinth_01_lake\nuntil ball");
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(Maze, TheGridGainsWallColumnsAndSplitsAtTheThreshold) {
    // The width grows to the next multiple of 32 above it, even when it already is one: 100
    // becomes 128 and 128 becomes 160. At least one column of wall is thus added beyond the
    // picture.
    for (const auto& [width, cells] : {std::pair{100, 128}, {128, 160}}) {
        const auto map = make<solidityMapLoader2>();
        map->image = engine::create<engine::Texture>(width, 2);
        // An alpha of 240 is still wall and 241 is floor. The image must be set before the step,
        // in which the map is built.
        map->image->setPixel(0, 1, {0, 0, 0, 240});
        map->image->setPixel(1, 1, {0, 0, 0, 241});
        step();
        EXPECT_EQ(map->MapSize(), point2(cells, 2));
        EXPECT_TRUE(isWall(*map, {0, 1}));
        EXPECT_FALSE(isWall(*map, {1, 1}));
        EXPECT_TRUE(isWall(*map, {width, 1}));
    }
}

}  // namespace
}  // namespace tovemark
