/*
 * Turns the held keys into forces and torques on the bike's frame and wheels, once a frame. Input
 * is applied first, then the state is measured: ground contact, rear wheel speed, speed cap and
 * ground probe. tilt therefore works with the onGround left by the frame before, and LimitSpeed
 * needs the currentSpeed taken just ahead of it.
 */
#include "games/garage/scene_scripts/bike_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "vantu/input_x.h"

namespace tovemark {

using engine::ForceMode;
using engine::KeyCode;
using engine::Vector3;
using vantu::InputX::GetKey;

namespace {

constexpr float groundMargin = 0.1f;
constexpr float tiltPointDrop = 0.5f;

Handle<engine::Rigidbody> bodyOf(const Handle<engine::Transform>& wheel) {
    return wheel ? wheel->sceneObject().getComponent<engine::Rigidbody>() : nullptr;
}

bool isGround(const engine::RaycastHit& hit) {
    const engine::SceneObject& object = hit.collider->sceneObject();
    return object.tag() == "Ground" || object.name() == "Floor";
}

}  // namespace

void Bike_Controller::describe(engine::TypeBuilder<Bike_Controller>& type) {
    type.field("bikesRigidbody", &Bike_Controller::bikesRigidbody)
        .field("frontWheel", &Bike_Controller::frontWheel)
        .field("rearWheel", &Bike_Controller::rearWheel)
        .field("onGround", &Bike_Controller::onGround)
        .field("horsePower", &Bike_Controller::horsePower)
        .field("rotationWeightFactor", &Bike_Controller::rotationWeightFactor)
        .field("currentSpeed", &Bike_Controller::currentSpeed)
        .field("speed", &Bike_Controller::speed);
}

bool Bike_Controller::isGrounded() const {
    const auto wheel = rearWheel ? rearWheel->sceneObject().getComponent<engine::Collider>() : nullptr;
    // The ray starts at the bike's own position, not the wheel's. With a wheel half height of 0.5
    // it reaches 0.6; without a wheel or collider the margin of 0.1 is left.
    const float reach = (wheel ? wheel->bounds().extents.y : 0) + groundMargin;
    return engine::Physics::raycast({transform().position(), Vector3::down()}, reach).has_value();
}

void Bike_Controller::LimitSpeed(float limit) {
    const auto wheel = bodyOf(rearWheel);
    // The test uses the stored currentSpeed, not the velocity read below. At a limit of 15 a
    // velocity of (18, -4, 24) has a ground speed of 30 and becomes (9, -4, 12).
    if (!wheel || currentSpeed <= limit) return;
    const Vector3 velocity = wheel->velocity();
    wheel->setVelocity(velocity.withY(0).normalized() * limit + Vector3{0, velocity.y, 0});
}

void Bike_Controller::LimitVelocity(float limit) {
    if (!bikesRigidbody) return;
    const Vector3 velocity = bikesRigidbody->velocity();
    if (velocity != Vector3::zero() && velocity.length() > limit)
        bikesRigidbody->setVelocity(velocity.normalized() * limit);
}

void Bike_Controller::onFrame() {
    const float delta = engine::Time::delta();
    if (bikesRigidbody && GetKey(KeyCode::Space)) bikesRigidbody->addForce({0, lift, 0});
    drive(delta);
    tilt(delta);
    onGround = isGrounded();
    if (const auto wheel = bodyOf(rearWheel)) currentSpeed = wheel->velocity().withY(0).length();
    LimitSpeed(speedCap);
    probeGround();
}

void Bike_Controller::drive(float delta) {
    // Scaling by delta keeps the torque summed over a second the same at any frame rate:
    // horsePower 2 and a frame of 0.02 s give 4.
    for (const auto& wheel : {bodyOf(frontWheel), bodyOf(rearWheel)}) {
        if (!wheel) continue;
        // Forward turns about the world's axis, back about the wheel's own.
        if (GetKey(KeyCode::UpArrow)) wheel->addTorque({0, 0, -driveTorque * horsePower * delta}, ForceMode::Impulse);
        if (GetKey(KeyCode::DownArrow))
            wheel->addRelativeTorque({0, 0, driveTorque * horsePower * delta}, ForceMode::Impulse);
    }
}

void Bike_Controller::tilt(float delta) {
    const bool left = GetKey(KeyCode::LeftArrow);
    if (!bikesRigidbody || !(left || GetKey(KeyCode::RightArrow))) return;
    // Left wins when both keys are held.
    const float sign = left ? 1.0f : -1.0f;
    if (!onGround) return bikesRigidbody->addTorque({0, 0, sign * airTilt * rotationWeightFactor * delta});
    bikesRigidbody->addTorque({0, 0, sign * groundTilt * rotationWeightFactor * delta});
    // On the ground the wheel to be raised is also pushed up. The push needs the rear wheel for
    // either key, as its height sets that of the point.
    const auto& lifted = left ? frontWheel : rearWheel;
    if (!lifted || !rearWheel) return;
    const Vector3 point{lifted->position().x, rearWheel->position().y - tiltPointDrop, transform().position().z};
    bikesRigidbody->addForceAtPosition({0, tiltLift, 0}, point);
}

void Bike_Controller::probeGround() {
    std::optional<engine::RaycastHit> hit;
    // The front wheel is probed only when nothing lies below the rear one. A hit replaces the
    // answer of isGrounded by whether the object counts as ground; with no hit that answer stands.
    if (rearWheel) hit = engine::Physics::raycast({rearWheel->position(), Vector3::down()}, groundProbe);
    if (!hit && frontWheel) hit = engine::Physics::raycast({frontWheel->position(), Vector3::down()}, groundProbe);
    if (hit) onGround = isGround(*hit);
}

}  // namespace tovemark
