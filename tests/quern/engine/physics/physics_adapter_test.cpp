/*
 * Runs the 2D physics layer against real engine bodies and colliders. The fixture wraps two engine
 * boxes as a and b, and the tests push them with constraints, set their velocities, record
 * contacts and cast lines at them. Expected numbers follow from unit boxes centred at x = 0 and x
 * = 3, whose faces lie half a unit to either side. Pushes from constraints and addVelocity are
 * checked after step(), while set velocities can be read back at once.
 */
#include "quern/core/xml_node.h"
#include "quern/engine/physics/constraints.h"
#include "quern/engine/physics/contacts.h"
#include "quern/engine/physics/physics_manager.h"
#include "quern/engine/physics/plinth_body.h"
#include "quern/engine/physics/plinth_collider.h"
#include "tests/support/engine_test.h"

namespace {

using namespace quern;
using namespace quern::physics;
using test::isNear;

/// Two weightless unit boxes, at x = 0 and x = 3.
class PhysicsAdapter : public test::EngineTest {
protected:
    void SetUp() override {
        wrap(a, 0);
        wrap(b, 3);
    }

    // Gravity is turned off so that a velocity seen after a step comes from the code under test
    // alone.
    void wrap(plinthBody2& body, float x) {
        const auto object = spawn("{BoxCollider: {}, Rigidbody: {}}");
        body.setBody(object->getComponent<engine::Rigidbody>());
        body.setUseGravity(false);
        body.setPosition2({x, 0});

        const auto collider = std::make_shared<PlinthCollider2>(*object);
        collider->Collider = object->getComponent<engine::Collider>();
        body.AddCollider(collider);
    }

    plinthBody2 a;
    plinthBody2 b;
};

TEST_F(PhysicsAdapter, TheDistanceConstraintPullsBothBodies) {
    // The boxes are 3 apart and should be 2, so they are drawn together; equal masses share the
    // correction, giving equal and opposite speeds.
    distanceConstraint2(&a, &b, 2).solve({0.5f, 2});
    step();

    EXPECT_THAT(a.velocity2(), isNear({0.25f, 0, 0}));
    EXPECT_THAT(b.velocity2(), isNear({-0.25f, 0, 0}));
}

TEST_F(PhysicsAdapter, ItLeavesCoincidentAndImmovableBodiesAlone) {
    // With both inverse masses at 0 there is nothing to divide the correction by. A body paired
    // with itself has distance 0 and so no direction to be pulled in.
    struct Immovable : plinthBody2 {
        float massInverse() const override { return 0; }
    } left, right;
    // These wrap the same engine bodies as a and b, so a wrong push would show in the speeds of
    // those two.
    left.setBody(a.Body());
    right.setBody(b.Body());

    distanceConstraint2(&a, &a, 2).solve({0.5f, 2});
    distanceConstraint2(&left, &right, 2).solve({0.5f, 2});
    step();
    EXPECT_EQ(a.speed() + b.speed(), 0);
}

TEST_F(PhysicsAdapter, ImpactsGoByTheOtherBodysMassUnlessItIsKinematic) {
    b.setMass(4);
    // Room for two contacts; the third touch throws and leaves the count at 2.
    collision2 collision(2);
    const auto touch = [&] { collision.add({}, {}, a.getCollider(0), b.getCollider(0), 10, 0); };
    touch();
    b.setKinematic(true);
    touch();

    // At speed 10, a feels 10 * 4 from the mass of b, and b feels 10 * 1 from a. Once b is
    // kinematic its mass is left out and a feels 10.
    EXPECT_EQ(std::pair(collision.contacts[0].impactA, collision.contacts[0].impactB), std::pair(40.f, 10.f));
    EXPECT_EQ(collision.contacts[1].impactA, 10);
    EXPECT_THROW(touch(), std::out_of_range);
    EXPECT_EQ(collision.count, 2);
}

TEST_F(PhysicsAdapter, SettingAVelocityReplacesItAndAddingAddsToIt) {
    a.Body()->setVelocity({2, 0, 4});
    a.Body()->setAngularVelocity({1, 2, 5});
    a.setVelocity({1, 0});
    a.setAngularVelocity(3);
    // Depth and tilt belong to the engine body: the setters replace x and y of the velocity and z
    // of the spin, and leave the rest.
    EXPECT_EQ(a.Body()->velocity(), Vector3(1, 0, 4));
    EXPECT_EQ(a.Body()->angularVelocity(), Vector3(1, 2, 3));
    a.Body()->setVelocity({});
    a.Body()->setAngularVelocity({});
    a.setVelocity({2, 0});
    a.addVelocity({1, 0});
    step();
    EXPECT_THAT(a.velocity2(), isNear({3, 0, 0}));

    // Movement in the plane this slow counts as rest, and the 9 along z is not looked at.
    a.Body()->setVelocity({0.0004f, 0.0005f, 9});
    EXPECT_FALSE(a.isMoving());
}

TEST_F(PhysicsAdapter, ABodyCoversItsCollidersAndClonesAnother) {
    const auto second = std::make_shared<PlinthCollider2>();
    second->Collider = spawn("{at: [0, 5], BoxCollider: {}}")->getComponent<engine::Collider>();
    a.AddCollider(second);
    // The second box spans y from 4.5 to 5.5, so the union reaches from -0.5 to 5.5.
    EXPECT_EQ(a.getBounds2(), aabb2(-0.5f, -0.5f, 0.5f, 5.5f));

    b.setMass(4);
    b.setKinematic(true);
    a.clone(&b);
    EXPECT_EQ(a.massInverse(), 0.25f);
    EXPECT_EQ(a.saveStateXml().name, "quern.physics.plinthBody2");
    EXPECT_TRUE(a.saveStateXml().tryGetAttributeBool("kinematic", false));
    // The fixture turned gravity off, so that flag is added before comparing with the defaults.
    EXPECT_EQ(a.flags() | bodyFlags::affectedByGravity, bodyFlags::defaultFlags);
}

TEST_F(PhysicsAdapter, CastsInThePlane) {
    plinthPhysicsManager manager;
    const Vector2 start{-2, 0};
    raycastHit2 hit;
    EXPECT_TRUE(manager.linecast(start, {9, 0}, 0, -1, hit));
    EXPECT_FALSE(manager.linecast(start, {-1, 0}, 0, -1, hit));
    // The left face of a is at x = -0.5, and one unit out from it is -1.5.
    EXPECT_THAT(hit.getPointFromSurface(1), isNear({-1.5f, 0, 0}));
    EXPECT_FALSE(hit.collider);

    std::vector<raycastHit2> hits(2);
    EXPECT_EQ(manager.linecastAll(start, {9, 0}, 0, -1, hits), 2);
    // The near face of b is at 3 - 0.5 = 2.5, which is 4.5 from the start at -2.
    EXPECT_FLOAT_EQ(hits[1].distance, 4.5f);
    // Two hits do not fit into one place; the cast throws instead of dropping one.
    EXPECT_THROW(manager.linecastAll(start, {9, 0}, 0, -1, std::span(hits).first(1)), std::out_of_range);

    EXPECT_FALSE(b.GetCollider<PlinthCollider2>(0)->Linecast(start, {1, 0}, hit));
    EXPECT_EQ(hit.distance, 0);
}

// The line is 0.002 long and crosses the face at x = -0.5. Its squared length is about 0.000004,
// small enough for a coarse cutoff to take its direction for zero. A line from a point to itself
// truly has none and hits nothing.
TEST_F(PhysicsAdapter, AVeryShortLineKeepsItsDirection) {
    const Vector2 outside{-0.501f, 0};
    const Vector2 inside{-0.499f, 0};
    plinthPhysicsManager manager;
    raycastHit2 hit;

    EXPECT_TRUE(manager.linecast(outside, inside, 0, -1));
    EXPECT_TRUE(manager.linecast(outside, inside, 0, -1, hit));
    EXPECT_TRUE(a.GetCollider<PlinthCollider2>(0)->Linecast(outside, inside, hit));
    EXPECT_FALSE(manager.linecast(outside, outside, 0, -1));
}

}  // namespace
