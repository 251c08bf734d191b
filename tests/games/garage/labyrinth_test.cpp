/*
 * Plays the labyrinth game from entry to finale with a simulated finger, planning each drag so
 * that the figure can really make it. A level holds either a LabyrinthPlayer, which is led along
 * linked waypoints, or an ObjectiveScript, which walks a floor between hedge colliders; the
 * helpers pick the first such component in the host's current level. Those lookups go stale when
 * the level changes, so each level is waited for before its figure is fetched. The last test needs
 * no scene and checks the path geometry by numbers.
 */
#include <deque>
#include <map>

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/navigation.h"
#include "games/garage/labyrinth/labyrinth.h"
#include "games/garage/labyrinth/labyrinth_host.h"
#include "tests/support/play_test.h"

namespace tovemark::LabyrinthGame {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int levelCount = 6;
constexpr float gridCell = 10;
// Measured on each axis from a hedge's box to the figure's centre. It also leaves room for the
// corners that a straight drag cuts between two points of a planned way.
constexpr float hedgeClearance = 40;

class Labyrinth : public test::PlayTest {
protected:
    // The host can be looked up only once the game has been entered. A fatal failure here keeps
    // the test body from running, so the tests use `host` without checking it.
    void SetUp() override {
        enter("labyrinth");
        host = engine::Scene::findComponent<labyrinthHost>();
        ASSERT_TRUE(host);
    }

    // Uses the camera as it stands at the call, so a result should not be kept across steps in
    // which the camera may move.
    Vector2 screen(Vector2 world) const { return host->MainCamera->worldToScreen({world, 0}).xy(); }
    static Vector2 flat(const engine::Component& component) { return component.transform().position().xy(); }

    // Gives null when the level has no such component, which is how the full playthrough tells the
    // two kinds of level apart.
    template <class T>
    Handle<T> inLevel() const {
        const auto found = host->currentLevel()->getComponentsInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// Moves the held finger to a point and waits for the figure to come within `reach` of it.
    bool pullTo(const engine::Component& figure, Vector2 point, float reach = 10) {
        // The finger must already be down, so callers use fingerDown before the first pull.
        fingerMove(screen(point));
        return stepUntil([&] { return engine::distance(flat(figure), point) < reach; }, 4);
    }

    /// The waypoints from the one nearest the figure to the nearer end of the path that holds the point.
    static std::vector<Handle<DotScript>> route(const std::vector<Handle<DotScript>>& dots, Vector2 from, Vector2 to) {
        // `dots` must not be empty, because the result of the search is dereferenced straight
        // away.
        const auto nearestTo = [&](Vector2 point) {
            return *std::ranges::min_element(
                dots, {}, [&](const auto& dot) { return engine::distance(dot->WorldPosition, point); });
        };
        const Handle<DotScript> start = nearestTo(from);
        // The start maps to null, which ends the walk back along `cameFrom` below. Ways are
        // compared by their number of waypoints, not by length.
        std::map<const DotScript*, Handle<DotScript>> cameFrom{{start.get(), nullptr}};
        std::deque<Handle<DotScript>> open{start};
        while (!open.empty()) {
            const auto dot = open.front();
            open.pop_front();
            for (const auto& next : dot->LinkedList) {
                // emplace succeeds only for a waypoint not met before, so loops in the graph end
                // and the first, shortest way to each waypoint is kept.
                if (cameFrom.emplace(next.get(), dot).second) open.push_back(next);
            }
        }
        // The path's end whose way is shortest, among the two ends of the link that the point lies on.
        std::vector<Handle<DotScript>> best;
        for (const auto& dot : dots) {
            for (const auto& link : dot->LinkedList) {
                const Vector2 a = dot->WorldPosition;
                const Vector2 b = link->WorldPosition;
                // Finds how far along the link the nearest point lies. With a = (0, 0), b = (100,
                // 0) and to = (30, 0), t is 0.3, the point on the link is (30, 0) and the distance
                // is 0, so the link counts. Clamping keeps points beyond an end from matching the
                // link's extension.
                const float t = std::clamp(engine::dot(to - a, b - a) / (b - a).lengthSquared(), 0.0f, 1.0f);
                if (engine::distance(a + (b - a) * t, to) > 1) continue;
                std::vector<Handle<DotScript>> way;
                // Every waypoint on a matching link must be reachable from the start, or at()
                // throws.
                for (Handle<DotScript> step = dot; step; step = cameFrom.at(step.get())) way.insert(way.begin(), step);
                if (best.empty() || way.size() < best.size()) best = way;
            }
        }
        // Empty when the point lies on no link; the caller then drags straight to the goal.
        return best;
    }

    // Returns void because the ASSERT macros leave the function without a value; the same holds
    // for playFarmyard.
    void playGarden() {
        const auto player = inLevel<LabyrinthPlayer>();
        const auto dots = host->currentLevel()->getComponentsInChildren<DotScript>();
        fingerDown(screen(flat(*player)));
        step();
        ASSERT_TRUE(player->HoldingPlayer);
        // Iterates over a copy, so the loop stays valid even if the game changes the list while it
        // is stepped. Items are taken in list order, since a later one does not count before its
        // turn.
        for (const auto& item : std::vector(player->ItemList)) {
            const Vector2 goal = item->position().xy();
            for (const auto& dot : route(dots, flat(*player), goal))
                ASSERT_TRUE(pullTo(*player, dot->WorldPosition)) << dot->name();
            fingerMove(screen(goal));
            // An item going inactive is the sign that it was collected.
            ASSERT_TRUE(stepUntil([&] { return !item->sceneObject().activeSelf(); }, 4)) << item->name();
        }
        EXPECT_FALSE(player->Win) << "It comes a frame after the last item.";
        step();
        EXPECT_TRUE(player->Win);
        fingerUp();
        step();
    }

    /// Cells of the floor that the figure can stand in, well clear of the hedges, walked breadth first.
    void playFarmyard() {
        const auto walker = inLevel<ObjectiveScript>();
        const engine::Bounds floor = engine::Scene::find("floor")->getComponent<engine::Collider>()->bounds();
        std::vector<engine::Bounds> hedges;
        for (const auto& hedge : engine::Scene::find("hedges")->getComponentsInChildren<engine::Collider>())
            hedges.push_back(hedge->bounds());
        const auto open = [&](Vector2 point) {
            if (point.x < floor.min().x + 30 || point.x > floor.max().x - 30 || point.y < floor.min().y + 30 ||
                point.y > floor.max().y - 30)
                return false;
            return std::ranges::none_of(hedges, [&](const engine::Bounds& hedge) {
                return point.x > hedge.min().x - hedgeClearance && point.x < hedge.max().x + hedgeClearance &&
                       point.y > hedge.min().y - hedgeClearance && point.y < hedge.max().y + hedgeClearance;
            });
        };
        // Rounds to the nearest cell, so `centre` gives back a point at most 5 units off on each
        // axis: x = 47 becomes cell 5, whose centre is 50.
        const auto cellOf = [](Vector2 point) {
            return std::pair{static_cast<int>(std::round(point.x / gridCell)),
                             static_cast<int>(std::round(point.y / gridCell))};
        };
        const auto centre = [](std::pair<int, int> cell) {
            return Vector2{cell.first * gridCell, cell.second * gridCell};
        };

        fingerDown(screen(flat(*walker)));
        step();
        for (const auto& objective : std::vector(walker->ObjList)) {
            const auto from = cellOf(flat(*walker));
            const auto to = cellOf(objective->position().xy());
            // The starting cell is its own predecessor and is not tested with `open`, so a figure
            // standing close to a hedge can still set out.
            std::map<std::pair<int, int>, std::pair<int, int>> cameFrom{{from, from}};
            std::deque<std::pair<int, int>> frontier{from};
            while (!frontier.empty() && !cameFrom.contains(to)) {
                const auto cell = frontier.front();
                frontier.pop_front();
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const std::pair next{cell.first + dx, cell.second + dy};
                    // The goal's cell is allowed even inside the clearance, because an objective
                    // may stand near a hedge. All other cells must be open, which also bounds the
                    // search to the floor.
                    if ((open(centre(next)) || next == to) && cameFrom.emplace(next, cell).second)
                        frontier.push_back(next);
                }
            }
            ASSERT_TRUE(cameFrom.contains(to)) << objective->name();
            std::vector<Vector2> way;
            for (auto cell = to; cell != from; cell = cameFrom.at(cell)) way.insert(way.begin(), centre(cell));
            // Only some cells become drag targets: way[4] is five cells, or 50 units, from the
            // start, and later ones follow every 40 units. A short way has none, and the drag goes
            // directly to the objective.
            for (std::size_t k = 4; k < way.size(); k += 4) ASSERT_TRUE(pullTo(*walker, way[k], 12));
            fingerMove(screen(objective->position().xy()));
            ASSERT_TRUE(stepUntil([&] { return !objective->sceneObject().activeSelf(); }, 4)) << objective->name();
            // Checks where the figure stands after each objective, not every frame of the walk.
            for (const auto& hedge : hedges) {
                const Vector2 at = flat(*walker);
                EXPECT_FALSE(at.x > hedge.min().x && at.x < hedge.max().x && at.y > hedge.min().y &&
                             at.y < hedge.max().y);
            }
        }
        fingerUp();
        step();
    }

    Handle<labyrinthHost> host;
};

TEST_F(Labyrinth, EveryLevelIsFinishedByDragsAndTheGameLeadsBackToTheHub) {
    for (int level = 0; level < levelCount; ++level) {
        SCOPED_TRACE(level + 1);
        ASSERT_EQ(host->level(), level);
        if (inLevel<LabyrinthPlayer>()) {
            playGarden();
            // The extra step shows that Win holds beyond the frame in which it was set.
            step();
            EXPECT_TRUE(inLevel<LabyrinthPlayer>()->Win);
        } else {
            ASSERT_TRUE(inLevel<ObjectiveScript>());
            playFarmyard();
            step();
            EXPECT_TRUE(inLevel<ObjectiveScript>()->Win) << "Nothing is left to pulse.";
        }
        // The last level has no successor to wait for; the finale is awaited after the loop.
        if (level + 1 < levelCount) {
            ASSERT_TRUE(stepUntil([&] { return host->level() == level + 1; }, 3));
        }
    }
    ASSERT_TRUE(stepUntil([] { return isActive("finale/rays"); }, 3));
    play("until game_labyrinth 8\nwait 0.5\ntap hub_back\nuntil doors");
}

TEST_F(Labyrinth, OnlyATouchNearTheFigureTakesItAndItemsCountInOrder) {
    const auto player = inLevel<LabyrinthPlayer>();
    const Vector2 start = flat(*player);
    // 120 units above the figure is too far to take it, while the touch at 100 further down
    // succeeds, so the two bracket the reach.
    tap(screen(start + Vector2{0, 120}));
    EXPECT_FALSE(player->HoldingPlayer);
    EXPECT_TRUE(player->Animate) << "The hint keeps blinking.";
    bool shown = false, hidden = false;
    // Stepping in the loop header samples the arrow once a frame; both flags must be set for it to
    // have blinked.
    for (int frame = 0; frame < 120; ++frame, step()) (isActive("arrow") ? shown : hidden) = true;
    EXPECT_TRUE(shown && hidden) << "The hint keeps blinking.";

    // The second item, brought to the figure, waits for the first.
    const Handle<engine::Transform> second = player->ItemList.at(1);
    const Vector3 secondPlace = second->position();
    // Put right on the figure, the item would be collected at once if order did not matter.
    second->setPosition(player->transform().position());
    fingerDown(screen(start + Vector2{0, 100}));
    step();
    EXPECT_TRUE(player->HoldingPlayer);
    EXPECT_FALSE(player->Animate);
    EXPECT_EQ(player->ItemsCollected, 0);
    EXPECT_TRUE(second->sceneObject().activeSelf());
    // Goes back before the walk, so that the count of 1 below can only come from the first item.
    second->setPosition(secondPlace);
    for (const Vector2 point : {Vector2{-400, 150}, Vector2{-130, 150}}) ASSERT_TRUE(pullTo(*player, point));
    EXPECT_EQ(player->ItemsCollected, 1);
    fingerMove(screen({250, 150}));  // Far off the path, the figure keeps to it.
    stepSeconds(1);
    // The finger is 380 units away in x, yet the figure stays within 8 of the last waypoint.
    EXPECT_LT(engine::distance(flat(*player), {-130, 150}), 8);
    fingerUp();
    step();
    EXPECT_FALSE(player->HoldingPlayer);
}

TEST_F(Labyrinth, OnTheWalkableAreaThePigFollowsTheFingerButNeverThroughAHedge) {
    // Four gardens are played to reach level index 4, the first one with a walker.
    for (int level = 0; level < 4; ++level) {
        playGarden();
        ASSERT_TRUE(stepUntil([&] { return host->level() == level + 1; }, 3));
    }
    const auto walker = inLevel<ObjectiveScript>();
    ASSERT_TRUE(walker);
    stepSeconds(0.3f);
    EXPECT_TRUE(walker->Animate);
    const engine::Bounds hedge = engine::Scene::find("hedge0")->getComponent<engine::Collider>()->bounds();
    const Vector2 start = flat(*walker);
    fingerDown(screen(start + Vector2{0, 60}));  // The finger need not be on the pig.
    step();
    stepSeconds(0.5f);
    EXPECT_FALSE(walker->Animate) << "The hint stops.";
    EXPECT_GT(flat(*walker).y, start.y + 40) << "It follows.";

    // Straight across the hedge: it stops at it and slides along, but never gets through.
    fingerMove(screen({hedge.max().x + 120, start.y + 60}));
    for (int frame = 0; frame < 120; ++frame) {
        step();
        // Tested on every frame, so even a brief passage through the hedge fails.
        ASSERT_LT(flat(*walker).x, hedge.min().x) << frame;
    }
    // Without this, a figure that never moved toward the hedge would pass the loop above.
    EXPECT_GT(flat(*walker).x, hedge.min().x - 60) << "It went up to the hedge.";
    fingerUp();
    step();
}

TEST(LabyrinthPaths, TheClosestPointKeepsToTheSegmentWithinTheAllowedDistance) {
    const struct {
        Vector2 p;
        float allowed;
        Vector2 expected;
        int passed;
        bool outside;
    } cases[] = {
        {{50, 5}, 100, {50, 5}, -1, true},    // Near the path: the point itself.
        {{50, 20}, 100, {50, 5}, -1, false},  // Far: pulled toward the path.
        {{5, 3}, 100, {5, 3}, 1, true},       // Projected onto A.
        {{96, 0}, 100, {96, 0}, 0, true},     // Onto B, once past 0.9.
        {{130, 0}, 100, {100 + 30.0f / 9, 0}, 0, false},
    };
    for (const auto& [p, allowed, expected, passed, outside] : cases) {
        // No row expects 7, so a call that leaves the value unset is caught.
        int gotPassed = 7;
        bool gotOutside = true;
        const Vector2 got = LabyrinthPlayer::GetClosestPoint({0, 0}, {100, 0}, p, allowed, gotPassed, gotOutside);
        EXPECT_NEAR(got.x, expected.x, 1e-3f);
        EXPECT_NEAR(got.y, expected.y, 1e-3f);
        EXPECT_EQ(gotPassed, passed);
        EXPECT_EQ(gotOutside, outside);
    }
}

}  // namespace
}  // namespace tovemark::LabyrinthGame
