/*
 * Turns the way the device is held into a rotation. The gyroscope is preferred, and gravity is
 * used without one; both readings go through `withOffsets`, which applies the yaw and pitch set as
 * straight ahead. `onFrame` turns the component's own object, while `CalculateSteering` takes a
 * fresh reading and rolls the camera and UI transforms. In the editor the mouse turns the object
 * instead.
 */
#include "games/garage/driving/steering_wheel_gyro.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/platform/application.h"

namespace tovemark {

using engine::Application;
using engine::Input;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float degreesPerMouseStep = 2;
// Compared with a squared length, so directions of length 0.01 or less are ignored.
constexpr float shortestDirectionSquared = 0.0001f;

// From the gyroscope's world, whose z is up, and from the device's axes to ours.
constexpr Quaternion fromSensorWorld{0.5f, 0.5f, -0.5f, 0.5f};
constexpr Quaternion toDeviceAxes{0, 0, 1, 0};

}  // namespace

void SteeringWheelGyro::describe(engine::TypeBuilder<SteeringWheelGyro>& type) {
    type.field("pitchOffset", &SteeringWheelGyro::pitchOffset)
        .field("yawOffset", &SteeringWheelGyro::yawOffset)
        .field("accelerometerSmoothFactor", &SteeringWheelGyro::accelerometerSmoothFactor)
        .field("CameraTransform", &SteeringWheelGyro::CameraTransform)
        .field("UiTransform", &SteeringWheelGyro::UiTransform)
        .action("AddYawOffsetToGyroscope", &SteeringWheelGyro::AddYawOffsetToGyroscope)
        .action("AddPitchOffsetToGyroscope", &SteeringWheelGyro::AddPitchOffsetToGyroscope)
        .action("SetForwardLookingDirection", &SteeringWheelGyro::SetForwardLookingDirection);
}

void SteeringWheelGyro::onFirstFrame() {
    if (Input::hasGyroscope()) Input::setGyroscopeEnabled(true);
}

void SteeringWheelGyro::onFrame() {
    if (Application::isEditor()) {
        followMouse();
    } else if (Input::hasGyroscope()) {
        transform().setEulerAngles({0, 0, ReadGyroscopeRotation().euler().z});
    } else {
        // Gravity readings also pick up shaking, so they are smoothed: a factor of 0.8 covers 80%
        // of the remaining turn each frame. The gyroscope's roll is used directly.
        transform().setRotation(slerp(transform().rotation(), ReadAccelerometerRotation(), accelerometerSmoothFactor));
    }
}

void SteeringWheelGyro::followMouse() {
    // Roll is cleared first. Pitching about the object's own right axis and yawing about the
    // world's up then adds none.
    transform().setEulerAngles(transform().eulerAngles().withZ(0));
    transform().rotate(Vector3::right(), degreesPerMouseStep * Input::axis("MouseY"));
    transform().rotate(Vector3::up(), degreesPerMouseStep * Input::axis("MouseX"), engine::Space::World);
}

// Unlike `onFrame`, this doesn't smooth the gravity reading. A small tilt to one side reads as 10
// and to the other as 350, so a caller has to handle the wrap.
float SteeringWheelGyro::CalculateSteering() {
    if (Application::isEditor()) return 0;
    const float degrees = (Input::hasGyroscope() ? ReadGyroscopeRotation() : ReadAccelerometerRotation()).euler().z;
    roll(degrees);
    return degrees;
}

void SteeringWheelGyro::roll(float degrees) {
    for (const auto& rolled : {CameraTransform, UiTransform}) {
        if (rolled) rolled->setEulerAngles(rolled->eulerAngles().withZ(degrees));
    }
}

Quaternion SteeringWheelGyro::ReadGyroscopeRotation() const {
    return withOffsets(fromSensorWorld * Input::gyroscopeAttitude() * toDeviceAxes);
}

Quaternion SteeringWheelGyro::ReadAccelerometerRotation() const {
    // Points the reading upwards: an upright device with (0, -1, 0) gives (0, 1, 0), and so no
    // pitch and no sideways angle. Gravity can't show a heading, so yaw stays 0 before the
    // offsets.
    const Vector3 gravity = scale(Input::acceleration(), Vector3{-1, -1, 1});
    const float pitch = RelativeAngleAroundAxis(Vector3::up(), gravity, Vector3::right());
    const float sideways = RelativeAngleAroundAxis(Vector3::up(), gravity, Vector3::forward());
    return withOffsets(Quaternion::fromEuler(pitch, 0, sideways));
}

Quaternion SteeringWheelGyro::withOffsets(Quaternion rotation) const {
    rotation = Quaternion::angleAxis(yawOffset, Vector3::up()) * rotation;

    // The pitch offset is full at the offset horizon, and fades to nothing straight up and down.
    const Vector3 ahead = rotation * Vector3::forward();
    const float fromUp = angle(Vector3::up(), ahead);
    // With an offset of 10, 80 degrees from up gives 80 / 160 = 0.5, whose sine is 1: the full
    // offset. At 40 the share is 0.25, and the squared sine leaves 5 degrees. Straight down gives
    // 200 / 200 = 1, and no offset.
    const float share = fromUp <= 90 - pitchOffset ? fromUp / (180 - 2 * pitchOffset)
                                                   : (fromUp + 2 * pitchOffset) / (180 + 2 * pitchOffset);
    const float strength = std::sin(engine::pi * share);
    return Quaternion::angleAxis(strength * strength * pitchOffset, cross(Vector3::up(), ahead)) * rotation;
}

float SteeringWheelGyro::RelativeAngleAroundAxis(Vector3 a, Vector3 b, Vector3 axis) {
    axis = axis.normalized();
    // The double cross products drop the part of each vector that lies along the axis, so only the
    // turn around it is measured.
    const Vector3 from = cross(cross(axis, a), axis);
    const Vector3 to = cross(cross(axis, b), axis);
    // The sign follows the side to which the cross product points: from up to right around forward
    // is +90.
    return angle(cross(from, to), axis) < 90 ? -angle(from, to) : angle(from, to);
}

// Replaces whatever the two add methods have built up. A level direction gives a pitch offset of
// 0, one 100 degrees from up gives 10, and a direction that is too short changes nothing.
void SteeringWheelGyro::SetForwardLookingDirection(Vector3 direction) {
    if (direction.lengthSquared() <= shortestDirectionSquared) return;
    yawOffset = RelativeAngleAroundAxis(direction, Vector3::forward(), Vector3::up());
    pitchOffset = angle(direction, Vector3::up()) - 90;
}

}  // namespace tovemark
