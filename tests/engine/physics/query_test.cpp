/*
 * Checks ray casts, bounds and closest points on colliders, and then the press events that finger
 * input sends through the cameras. The ray tests shoot along z from -100 with `inward`, so a
 * surface at height z is met at a distance of 100 + z. The press test records callbacks in
 * `PressLog` and empties the log between gestures, which lets each expectation cover one gesture.
 */
#include "engine/graphics/mesh.h"
#include "engine/input/input_feed.h"
#include "engine/physics/physics.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using test::isNear;
using testing::ElementsAre;

using Queries = test::EngineTest;

Ray inward(float x, float y) {
    return {{x, y, -100}, Vector3::forward()};
}

TEST_F(Queries, RaysMeetEachFormAtItsSurface) {
    // Each hit and miss pair lies close around the form's outline. The sphere's radius grows from
    // 0.5 to 5 by its largest scale, so 3 off its axis the surface is at z -4, while {4, 4} is
    // 5.66 off and misses. The turned box has its centre at {0, 20} and reaches from 15 to 25 in
    // y, so {0, 24} hits and its unturned centre misses.
    const struct {
        const char* yaml;
        Vector2 hit;
        float z;
        Vector2 miss;
    } cases[] = {
        {"{scale: [2, -1, 0], BoxCollider: {size: [400, 100, 1]}}", {399.9f, 49.9f}, 0, {400.1f, 0}},
        {"{rotation: 90, BoxCollider: {size: [10, 2, 4], center: [20, 0]}}", {0, 24}, -2, {20, 0}},
        {"{scale: [1, 10, 1], SphereCollider: {}}", {3, 0}, -4, {4, 4}},
        {"{CapsuleCollider: {radius: 5, height: 30, direction: 0}}", {9, 3}, -4, {0, 6}},
        {"{CapsuleCollider: {radius: 5, height: 30}}", {0, 13}, -4, {4, 14}},
        {"{at: [0, 0, 7], scale: 10, MeshCollider: {mesh: meshes/disc}}", {4, 0}, 7, {4, 4}},
    };
    for (const auto& [yaml, point, z, miss] : cases) {
        SCOPED_TRACE(yaml);
        const auto object = spawn(yaml);
        const auto hit = Physics::raycast(inward(point.x, point.y));
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, isNear({point, z}));
        EXPECT_NEAR(hit->distance, 100 + z, 1e-3f);
        // The normal has to face back along the ray. On the round forms it leans: at 3 off the
        // axis of a radius of 5 its z is -0.8.
        EXPECT_LT(hit->normal.z, -0.7f);
        EXPECT_FALSE(Physics::raycast(inward(miss.x, miss.y)));
        // Removed at once, or the next case's rays could meet this form.
        destroyNow(object);
    }
}

TEST_F(Queries, RaysGoByDistanceMaskAndStateAndSeeAMoveAtOnce) {
    const auto far = spawn("{at: [0, 0, 20], layer: Gui, BoxCollider: {}}")->getComponent<Collider>();
    const auto near = spawn("{at: [0, 0, 10], SphereCollider: {}}")->getComponent<Collider>();
    // This box is nearer than the other two, yet the casts without a mask pass through it, and
    // `raycastAll` counts 2.
    spawn("{layer: IgnoreRays, BoxCollider: {}}");

    EXPECT_EQ(Physics::raycast(inward(0, 0))->collider, near);
    EXPECT_EQ(Physics::raycast(inward(0, 0), infinity, Layers::mask({"Gui"}))->collider, far);
    EXPECT_EQ(Physics::raycastAll(inward(0, 0)).size(), 2u);
    // The sphere's front is at z 9.5, so a line that ends at 9 stops short of it.
    EXPECT_FALSE(Physics::linecast({0, 0, -5}, {0, 0, 9}));
    EXPECT_EQ(Physics::raycast({{0, 0, 10}, Vector3::forward()})->collider, far) << "It starts inside the near one.";

    near->setEnabled(false);
    EXPECT_FALSE(near->raycast(inward(0, 0)));
    // No step runs between the move and the casts, so the queries have to pick up the new place by
    // themselves.
    far->transform().setPosition({5, 0, 0});
    EXPECT_FALSE(Physics::raycast(inward(0, 0)));
    EXPECT_TRUE(Physics::raycast(inward(5, 0)));
}

TEST_F(Queries, BoundsAndClosestPointsAreRightAlsoWhileSwitchedOff) {
    // Scaled by 2 the box measures 8 by 4 by 2, and the turn swaps the first two. It therefore
    // covers x from 8 to 12, which puts the closest point to x 20 at 12; a point inside is its own
    // closest point.
    const auto box = spawn("{active: false, at: [10, 0], rotation: 90, scale: 2, BoxCollider: {size: [4, 2, 1]}}")
                         ->getComponent<Collider>();
    EXPECT_THAT(box->bounds().size(), isNear({4, 8, 2}));
    EXPECT_THAT(box->closestPoint({20, 1, 0}), isNear({12, 1, 0}));
    EXPECT_EQ(box->closestPoint({11, 1, 0}), Vector3(11, 1, 0));

    const auto hull = spawn("{scale: 2, MeshCollider: {mesh: meshes/cube, convex: true}}")->getComponent<Collider>();
    EXPECT_THAT(hull->closestPoint({5, 0.5f, 0}), isNear({1, 0.5f, 0}, 0.01f));
}

struct PressLog : Component {
    void onColliderPress() override { events.push_back("press"); }
    void onColliderDrag() override { events.push_back("drag"); }
    void onColliderRelease() override { events.push_back("release"); }
    void onColliderClick() override { events.push_back("click"); }

    // Empties the log as it returns it, so that the next gesture starts from nothing.
    std::vector<std::string> take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

TEST_F(Queries, TheFirstFingerPressesDragsAndClicksWhatTheTopCameraShows) {
    loadScene(R"(
objects:
  - {at: [0, 0, -100], Camera: {depth: 1, cullingMask: Gui}}
  - {at: [0, 0, -100], Camera: {cullingMask: Default}}
  - {name: toy, at: [0, 0, -50], BoxCollider: {size: [400, 400, 1]}}
  - {name: button, layer: Gui, BoxCollider: {size: [100, 100, 1]}}
)");
    // The toy is nearer to both cameras, but the camera of depth 1 comes first and sees the Gui
    // layer alone, so where the two overlap the button gets the press.
    const auto toy = Scene::find("toy")->addComponent<PressLog>();
    const auto button = Scene::find("button")->addComponent<PressLog>();

    tap({512, 384});
    EXPECT_THAT(button->take(), ElementsAre("press", "click", "release"));

    // The gesture begins beside the button and belongs to the toy until it ends, even though the
    // finger lifts over the button. Ending over another object, it gives a release and no click.
    drag({612, 384}, {512, 384}, 2);
    EXPECT_THAT(toy->take(), ElementsAre("press", "drag", "drag", "release"));
    EXPECT_THAT(button->take(), ElementsAre());

    fingerDown({512, 384});
    step();
    // A cancelled finger still releases what it pressed, but does not click it.
    input::cancelAll();
    step();
    EXPECT_THAT(button->take(), ElementsAre("press", "release"));
}

}  // namespace
}  // namespace engine
