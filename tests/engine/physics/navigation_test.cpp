/*
 * Walks agents over navigation surfaces built from box colliders and checks where they end, once
 * for each up axis in the suite's list. The tests give their points with y up; `world` turns them
 * into the scene and `own` turns results back, so one set of numbers serves each orientation.
 * `SetUp` spawns the maze before the agent, and `moved` joins the steps of placing, moving and
 * reading back. Heights are compared with a tolerance of 1.5, since the walkable area need not lie
 * exactly on the collider's top.
 */
#include <fmt/format.h>

#include "engine/physics/navigation.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using test::isNear;

/// A floor of 600 by 400 and a wall across its middle that leaves a gap of 100 at the far end, drawn with y up and
/// then turned so that `up` is up.
class Navigation : public test::EngineTest, public testing::WithParamInterface<Vector3> {
protected:
    Quaternion turn() const { return Quaternion::fromTo(Vector3::up(), GetParam()); }
    // With the up axis {0, 0, -1}, the point {0, 1, 0} becomes {0, 0, -1} and {0, 0, 1} becomes
    // {0, 1, 0}; x stays as it is.
    Vector3 world(Vector3 point) const { return turn() * point; }
    Vector3 own(Vector3 point) const { return turn().inverse() * point; }

    void SetUp() override {
        spawnSurface("maze",
                     "{name: floor, BoxCollider: {size: [600, 2, 400]}},"
                     "{name: wall, layer: Gui, at: [0, 30, -50], BoxCollider: {size: [20, 60, 300]}}");
        agent = spawn("{name: figure, NavAgent: {}}")->getComponent<NavAgent>();
    }

    /// A walkable surface turned like the maze, made from the colliders of `children`.
    void spawnSurface(std::string_view name, std::string_view children) {
        const Vector3 angles = turn().euler();
        const Vector3 up = GetParam();
        // Doubled braces come out of the format as single ones. The children keep their y-up
        // places, as the parent's rotation turns them along with it.
        spawn(fmt::format("{{name: {}, rotation: [{}, {}, {}], NavSurface: {{upAxis: [{}, {}, {}]}}, children: [{}]}}",
                          name, angles.x, angles.y, angles.z, up.x, up.y, up.z, children));
    }

    /// Where the agent ends when it starts at `from` and moves by `by`, both with y up.
    Vector3 moved(Vector3 from, Vector3 by) {
        // The start must lie on the area, for a move that begins off it returns false and would
        // fail the check below.
        agent->transform().setPosition(world(from));
        EXPECT_TRUE(agent->move(world(by)));
        return own(agent->transform().position());
    }

    Handle<NavAgent> agent;
};

TEST_P(Navigation, SamplesFindTheFloorWithinReachAndNothingBeyond) {
    ASSERT_TRUE(find<NavSurface>("maze")->hasArea());
    // The floor's top is at height 1, so it is 499 away from here and within the reach of 700;
    // from height 800 it is 799 away. The last argument is a mask in which bit 0 stands for area
    // 0, so 1 finds the floor and 2 does not.
    const auto found = NavSurface::sample(world({-200, 500, 0}), 700, 1);
    ASSERT_TRUE(found);
    EXPECT_THAT(own(*found), isNear({-200, 2, 0}, 1.5f));
    EXPECT_FALSE(NavSurface::sample(world({-200, 800, 0}), 700, 1));
    EXPECT_FALSE(NavSurface::sample(world({-200, 500, 0}), 700, 2)) << "The area is 0 alone.";
    EXPECT_FALSE(NavSurface::sample(world({0, 70, -50}), 60, 1)) << "The wall's top is no floor.";
}

TEST_P(Navigation, AMoveIntoAWallSlidesAlongItAndNeverCrossesIt) {
    // The wall fills x from -10 to 10 and z from -200 to 100. The straight way would end at x 100;
    // the wall holds x back at its near face while z still covers its full 100.
    const Vector3 slid = moved({-100, 1, 0}, {200, 0, -100});
    EXPECT_LT(slid.x, -10);
    EXPECT_GT(slid.x, -30);
    EXPECT_NEAR(slid.z, -100, 4);
    EXPECT_NEAR(slid.y, 2, 1.5f) << "The height comes from the floor.";

    const Vector3 stopped = moved({-100, 1, -20}, {300, 0, 0});
    EXPECT_LT(stopped.x, -10);
    EXPECT_NEAR(stopped.z, -20, 1);

    const Vector3 through = moved({-100, 1, 150}, {200, 0, 0});
    EXPECT_NEAR(through.x, 100, 1) << "The gap lets it by.";

    const Vector3 edge = moved({250, 1, 0}, {200, 0, 0});
    EXPECT_LT(edge.x, 300) << "It never leaves the area.";
}

TEST_P(Navigation, AgentsKeepNoPlaceOfTheirOwnAndWarpOnlyOntoTheArea) {
    // Both agents sit on one object and start each move from its transform, so two moves of 50 add
    // up to z 100.
    const auto second = agent->sceneObject().addComponent<NavAgent>();
    agent->transform().setPosition(world({-100, 1, 0}));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->move(world({0, 0, 50})));
    EXPECT_TRUE(second->move(world({0, 0, 50})));
    EXPECT_THAT(own(agent->transform().position()), isNear({-100, 2, 100}, 1.5f));

    EXPECT_TRUE(second->warp(world({150, 5, 0})));
    EXPECT_THAT(own(agent->transform().position()), isNear({150, 2, 0}, 1.5f));
    EXPECT_FALSE(agent->warp(world({1000, 1, 0})));
    agent->transform().setPosition(world({1000, 1, 0}));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->move(world({-100, 0, 0})));
    EXPECT_THAT(own(agent->transform().position()), isNear({1000, 1, 0}, 0.01f));
}

TEST_P(Navigation, AnAgentWalksOnTheSurfaceItStandsOnAndNotOnOneJustBelow) {
    // The deck's top is at height 13, above the floor's 1, and it spans x from -250 to -150, so a
    // walk from -200 to -170 stays over it.
    spawnSurface("bridge", "{name: deck, at: [-200, 12, 100], BoxCollider: {size: [100, 2, 100]}}");
    const Vector3 above = moved({-200, 14, 100}, {30, 0, 0});
    EXPECT_NEAR(above.x, -170, 1);
    EXPECT_NEAR(above.y, 14, 1.5f) << "It stays on the bridge.";
    const Vector3 below = moved({-200, 1, 100}, {30, 0, 0});
    EXPECT_NEAR(below.x, -170, 1);
    EXPECT_NEAR(below.y, 2, 1.5f) << "Under the bridge it stays on the floor.";

    // A warp too lands on the nearest surface, not on the first that reaches the point.
    for (const auto& [y, landing] : {std::pair{14.5f, 14.0f}, std::pair{1.5f, 2.0f}}) {
        ASSERT_TRUE(agent->warp(world({-190, y, 100})));
        EXPECT_NEAR(own(agent->transform().position()).y, landing, 1.5f) << y;
    }
}

INSTANTIATE_TEST_SUITE_P(UpAxes, Navigation, testing::Values(Vector3::up(), Vector3{0, 0, -1}));

}  // namespace
}  // namespace engine
