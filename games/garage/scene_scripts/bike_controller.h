#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
}

namespace tovemark {

using engine::Handle;

/// Drives a bike of three bodies from the arrow keys: up and down spin both wheels, left and right tilt the frame, and
/// space lifts it. The rear wheel's ground speed is capped. Keys go through the library's input switch.
class Bike_Controller : public engine::Component {
public:
    static constexpr float speedCap = 15;
    static constexpr float lift = 100;
    static constexpr float driveTorque = 100;
    static constexpr float groundTilt = 20;
    static constexpr float airTilt = 10;
    static constexpr float tiltLift = 30;
    static constexpr float groundProbe = 100;

    static void describe(engine::TypeBuilder<Bike_Controller>& type);

    /// Whether the ground lies just below the bike: within the rear wheel's half height and a little.
    bool isGrounded() const;
    /// Caps the rear wheel's horizontal speed; its vertical speed stays.
    void LimitSpeed(float limit);
    /// Caps the frame's speed.
    void LimitVelocity(float limit);

    Handle<engine::Rigidbody> bikesRigidbody;
    Handle<engine::Transform> frontWheel;
    Handle<engine::Transform> rearWheel;
    bool onGround = false;
    float horsePower = 0;
    float rotationWeightFactor = 50;
    float currentSpeed = 0;
    float speed = 0;

private:
    void onFrame() override;
    void drive(float delta);
    void tilt(float delta);
    void probeGround();
};

}  // namespace tovemark
