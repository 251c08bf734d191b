/*
 * Runs rigid bodies, joints and character controllers for set times and compares them with values
 * worked out by hand. Scenes are spawned from short YAML texts, `body` returns the Rigidbody among
 * an object's components, and `turnOf` reads a turn about z in degrees. A step lasts a sixtieth of
 * a second, and many expected numbers below follow from that and from a gravity of 9.81.
 * `ContactLog` keeps the order of contact events, so that a missing, doubled or misplaced one
 * shows.
 */
#include "engine/graphics/mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using test::isNear;
using testing::ElementsAre;

struct ContactLog : Component {
    void onCollisionEnter(const Collision& collision) override {
        events.push_back("hit " + collision.collider->name());
        last = collision;
    }
    void onCollisionExit(const Collision& collision) override { events.push_back("off " + collision.collider->name()); }
    void onTriggerEnter(Collider& other) override { events.push_back("in " + other.name()); }
    void onTriggerExit(Collider& other) override { events.push_back("out " + other.name()); }

    std::vector<std::string> events;
    // A copy of the latest contact, so that it can be read after the steps that reported it.
    Collision last;
};

class Bodies : public test::EngineTest {
protected:
    Handle<Rigidbody> body(std::string_view yaml) { return spawn(yaml)->getComponent<Rigidbody>(); }

    /// Its top is at height 0.
    Handle<SceneObject> addFloor() { return spawn("{name: floor, at: [0, -0.5], BoxCollider: {size: [100, 1, 100]}}"); }

    // Measured between the world's x axis and the body's own, seen in the xy plane: 0 is unturned,
    // and a sagging arm gives a negative angle.
    static float turnOf(const Handle<Rigidbody>& body) { return signedAngle({1, 0}, body->transform().right().xy()); }
};

TEST_F(Bodies, ABallFallsThroughATriggerLandsSleepsAndFallsOnWhenTheFloorGoes) {
    const auto floor = addFloor();
    spawn("{name: hoop, at: [0, 3], BoxCollider: {isTrigger: true}}");
    // The collider sits on a child, while the log is on the body's own object, so the events must
    // be passed up to the body.
    const auto ball = body("{at: [0, 5.5], Rigidbody: {}, children: [{SphereCollider: {}}]}");
    const auto contacts = ball->sceneObject().addComponent<ContactLog>();

    // Half a second of free fall gives 9.81 * 0.5 = 4.905.
    stepSeconds(0.5f);
    EXPECT_NEAR(ball->velocity().y, -4.905f, 0.01f);
    stepSeconds(4);
    EXPECT_THAT(ball->position(), isNear({0, 0.5f, 0}, 0.05f));
    EXPECT_TRUE(ball->isSleeping());
    EXPECT_THAT(contacts->last.contacts.at(0).normal, isNear(Vector3::up()));
    // The ball's centre falls 5, from 5.5 to 0.5, and so lands at the root of 2 * 9.81 * 5, about
    // 9.9. The sign is positive because the speed is the floor's as seen from the falling ball.
    EXPECT_NEAR(contacts->last.relativeVelocity.y, 9.9f, 0.3f);

    // The ball is asleep here, so taking the floor away must also wake it. One second of fall is
    // then about 4.9, from 0.5 to below -4.
    floor->setActive(false);
    stepSeconds(1);
    EXPECT_LT(ball->position().y, -4);
    EXPECT_THAT(contacts->events, ElementsAre("in hoop", "out hoop", "hit floor", "off floor"));
}

TEST_F(Bodies, EachForceModeActsAtTheNextStep) {
    // Gains in speed from a push of 60 on a mass of 4: a force gives 60 / 4 / 60 = 0.25 in one
    // step, an impulse 60 / 4 = 15, a velocity change the full 60, and an acceleration 60 / 60 =
    // 1.
    const std::pair<ForceMode, float> gains[] = {{ForceMode::Force, 0.25f},
                                                 {ForceMode::Impulse, 15},
                                                 {ForceMode::VelocityChange, 60},
                                                 {ForceMode::Acceleration, 1}};
    for (const auto& [mode, gain] : gains) {
        const auto puck = body("Rigidbody: {mass: 4, useGravity: false, constraints: FreezePositionY}");
        puck->setVelocity({2, 0, 0});
        puck->addForce({60, 60, 0}, mode);
        // The second step shows that a push is used up by the first; a force that stayed on would
        // have given 0.5. The frozen y axis swallows the upward part.
        step(2);
        EXPECT_THAT(puck->velocity(), isNear({2 + gain, 0, 0}));
    }
}

TEST_F(Bodies, AForceOffCentreTurnsByTheInertia) {
    const auto wheel = body("{SphereCollider: {radius: 1}, Rigidbody: {mass: 5, useGravity: false, angularDrag: 0}}");
    // A solid ball has 2/5 * mass * radius squared, here 2/5 * 5 * 1 = 2, about each axis.
    EXPECT_THAT(wheel->inertiaTensor(), isNear({2, 2, 2}));

    // The upward impulse of 1 acts at 1 to the side of the centre. It gives a speed of 1 / 5 = 0.2
    // and a spin of 1 * 1 / 2 = 0.5 radians a second, which one second turns into the expected
    // place and angle.
    wheel->addForceAtPosition({0, 1, 0}, {1, 0, 0}, ForceMode::Impulse);
    stepSeconds(1);
    EXPECT_THAT(wheel->position(), isNear({0, 0.2f, 0}));
    EXPECT_NEAR(turnOf(wheel), 0.5f * radiansToDegrees, 0.1f);
}

TEST_F(Bodies, MaterialsDecideBounceAndSlide) {
    addFloor();
    // The three bodies stand 5 apart in z, so that they touch the floor and not each other. The
    // combine modes let the ball's bounciness and the ice's lack of friction win over what the
    // floor's material says.
    const auto ball =
        body("{at: [0, 5.5, 5], Rigidbody: {}, SphereCollider: {material: {bounciness: 0.8, bounceCombine: Maximum}}}");
    const auto crate = body("{at: [0, 0.5], Rigidbody: {}, BoxCollider: {}}");
    const auto ice = body(R"({at: [0, 0.5, -5], Rigidbody: {},
        BoxCollider: {material: {dynamicFriction: 0, staticFriction: 0, frictionCombine: Minimum}}})");
    crate->setVelocity({3, 0, 0});
    ice->setVelocity({3, 0, 0});

    // The fall takes about 1.01 seconds and the rise at 0.8 of the landing speed about 0.81, so
    // the ball is near its highest point now. Height goes with the square of the speed, hence 0.8
    // twice.
    stepSeconds(1.8f);
    EXPECT_NEAR(ball->position().y, 0.5f + 5 * 0.8f * 0.8f, 0.7f) << "A contact found early softens the bounce.";
    EXPECT_NEAR(crate->velocity().x, 0, 0.01f);
    EXPECT_NEAR(ice->velocity().x, 3, 0.05f);
}

TEST_F(Bodies, AKinematicBodyPushesAndAMeshCarries) {
    spawn("{scale: 50, MeshCollider: {mesh: meshes/plane}}");
    const auto crate = body("{at: [2, 1], Rigidbody: {constraints: FreezeRotation}, BoxCollider: {}}");
    const auto hand = body("{at: [0, 0.6], Rigidbody: {isKinematic: true}, BoxCollider: {}}");
    // The hand travels 120 * 0.025 = 3 units. Both boxes are 1 wide, so the crate is pushed until
    // its centre is 1 ahead of the hand, at x 4. The hand's lower side stays 0.1 above the mesh.
    for (int frame = 1; frame <= 120; ++frame) {
        hand->movePosition({frame * 0.025f, 0.6f, 0});
        step();
    }
    EXPECT_THAT(crate->position(), isNear({4, 0.5f, 0}, 0.1f));
}

TEST_F(Bodies, ContinuousDetectionStopsAFastBodyAtAThinWall) {
    spawn("{at: [10, 0], BoxCollider: {size: [0.1, 10, 10]}}");
    const auto shot =
        body("{SphereCollider: {radius: 0.2}, Rigidbody: {useGravity: false, collisionDetectionMode: Continuous}}");
    // At 420 a second the body covers 7 a step, so its places would be 7 and then 14, with the
    // wall of 0.1 at x 10 between them. Looking at the places alone would miss it.
    shot->setVelocity({420, 0, 0});
    step(10);
    EXPECT_LT(shot->position().x, 10);
}

TEST_F(Bodies, AHingeKeepsItsPivotAndObeysLimitsMotorAndSpring) {
    // The anchor puts the pivot at the origin, 1 to the left of the arm's centre. That distance
    // has to stay 1 while gravity swings the arm down onto its lower limit.
    const auto arm = body(R"({at: [1, 0], SphereCollider: {}, Rigidbody: {},
        HingeJoint: {anchor: [-1, 0], axis: [0, 0, 1], useLimits: true, limits: [-30, 60]}})");
    const auto hinge = arm->sceneObject().getComponent<HingeJoint>();
    stepSeconds(1);
    EXPECT_NEAR(turnOf(arm), -30, 1);
    EXPECT_NEAR(arm->position().length(), 1, 0.02f);

    // At 45 degrees a second the arm climbs from -30 to 15 in one second. Two more would bring it
    // to 105, but the upper limit stops it at 60.
    hinge->setMotor({.targetVelocity = 45, .force = 100});
    hinge->setUseMotor(true);
    stepSeconds(1);
    EXPECT_NEAR(turnOf(arm), 15, 2);
    stepSeconds(2);
    EXPECT_NEAR(turnOf(arm), 60, 1);

    // Without gravity the arm's weight no longer pulls against the spring, which can then settle
    // at its target itself.
    arm->setUseGravity(false);
    hinge->setUseMotor(false);
    hinge->setSpring({.spring = 20, .damper = 8, .targetPosition = 20});
    hinge->setUseSpring(true);
    stepSeconds(4);
    EXPECT_NEAR(turnOf(arm), 20, 2);
}

TEST_F(Bodies, SpringsStretchShouldersStopAndOverloadedJointsBreak) {
    // With a mass of 1 the weight pulls with 9.81, which stretches the spring by 1 beyond its free
    // length of 2, so it hangs at -3.
    const auto weight = body("{Rigidbody: {}, SpringJoint: {spring: 9.81, damper: 4, maxDistance: 2}}");
    const auto arm = body("{at: [1, 0], Rigidbody: {}, CharacterJoint: {anchor: [-1, 0], swing2Limit: 25}}");
    // This body pulls on its hinge with 10 * 9.81 = 98.1, above the limit of 90, and the next with
    // 78.5, below it. A broken joint is removed from its object, and the body falls freely from
    // then on.
    const auto heavy = body("{Rigidbody: {mass: 10}, HingeJoint: {breakForce: 90}}");
    const auto light = body("{Rigidbody: {mass: 8}, HingeJoint: {breakForce: 90}}");
    stepSeconds(5);

    EXPECT_NEAR(weight->position().y, -3, 0.05f);
    EXPECT_NEAR(turnOf(arm), -25, 1);
    EXPECT_FALSE(heavy->sceneObject().getComponent<Joint>());
    EXPECT_LT(heavy->position().y, -50);
    EXPECT_THAT(light->position(), isNear({}, 0.01f));
}

TEST_F(Bodies, AJoinedBodyFollowsTheOtherAndOutlivesIt) {
    loadScene(R"(
objects:
  - {name: frame, BoxCollider: {}, Rigidbody: {useGravity: false}}
  - {name: wheel, SphereCollider: {}, Rigidbody: {useGravity: false}, HingeJoint: {connectedBody: frame}}
)");
    find<Rigidbody>("frame")->setVelocity({2, 0, 0});
    stepSeconds(1);
    // The two bodies have equal mass and share the frame's motion through the hinge, so the pair
    // goes on at half of 2 and covers 1 in a second.
    EXPECT_THAT(find<Rigidbody>("wheel")->position(), isNear({1, 0, 0}, 0.02f));

    // The wheel's joint still refers to the frame when that goes, so the steps that follow run
    // with one end of the joint gone. The wheel is destroyed afterwards, to cover the end of such
    // a joint too.
    destroy(Scene::find("frame"));
    step(2);
    destroy(Scene::find("wheel"));
    step(2);
}

TEST_F(Bodies, ACharacterLandsClimbsAStepAndSlidesAlongAWall) {
    addFloor();
    // A ledge 0.2 high from x 2 onwards, low enough to climb. The next box is a wall from x 6
    // whose top is at 0.8, too high to step onto.
    spawn("{at: [5, 0.1], BoxCollider: {size: [6, 0.2, 100]}}");
    spawn("{at: [6.5, 0.3], BoxCollider: {size: [1, 1, 100]}}");
    const auto walker = spawn("{at: [0, 3], CharacterController: {}}")->getComponent<CharacterController>();

    for (int frame = 0; frame < 300; ++frame) {
        step();
        walker->simpleMove({2, 0, 1});
    }
    EXPECT_TRUE(walker->isGrounded());
    // Five seconds at 1 a second bring z to 5 although the wall blocks x. The walker stops its
    // radius of 0.5 short of the wall, at 5.5, and its centre is 1 above the ledge.
    EXPECT_THAT(walker->transform().position(), isNear({5.5f, 1.2f, 5}, 0.1f));
    // `move` takes a distance, not a speed as `simpleMove` does, and its result tells on which
    // sides something was met.
    EXPECT_TRUE(walker->move({1, 0, 0}).sides);
}

TEST_F(Bodies, ACharacterWalksUpOnlyGentleSlopes) {
    for (const int slope : {30, 60}) {
        // Clears away the slope and the walker of the round before.
        restart();
        addFloor();
        spawn(fmt::format("{{at: [2, 0], rotation: {}, BoxCollider: {{size: [40, 0.1, 10]}}}}", slope));
        const auto walker = spawn("{at: [0, 1.1], CharacterController: {}}")->getComponent<CharacterController>();
        for (int frame = 0; frame < 300; ++frame) {
            step();
            walker->simpleMove({2, 0, 0});
        }
        // Standing on the floor the centre is about 1 high, so a height above 1.5 means that the
        // walker has climbed.
        EXPECT_EQ(walker->transform().position().y > 1.5f, slope < 45) << slope;
    }
}

}  // namespace
}  // namespace engine
