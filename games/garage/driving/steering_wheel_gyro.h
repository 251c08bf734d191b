#pragma once

#include "engine/scene/transform.h"

namespace tovemark {

/// Reads how the device is held, from its gyroscope or else from gravity, and turns its own object to match.
class SteeringWheelGyro : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SteeringWheelGyro>& type);

    /// The angle from `a` to `b` as seen along an axis, in degrees.
    static float RelativeAngleAroundAxis(engine::Vector3 a, engine::Vector3 b, engine::Vector3 axis);

    /// The device's roll in 0..360 degrees, which the two transforms get too. Always 0 in the editor.
    float CalculateSteering();
    engine::Quaternion ReadGyroscopeRotation() const;
    engine::Quaternion ReadAccelerometerRotation() const;

    void AddYawOffsetToGyroscope(float degrees) { yawOffset += degrees; }
    void AddPitchOffsetToGyroscope(float degrees) { pitchOffset += degrees; }
    /// Sets both offsets so that this direction counts as straight ahead.
    void SetForwardLookingDirection(engine::Vector3 direction);

    float pitchOffset = 0;
    float yawOffset = 0;
    float accelerometerSmoothFactor = 0.8f;
    engine::Handle<engine::Transform> CameraTransform;  ///< Optional.
    engine::Handle<engine::Transform> UiTransform;      ///< Optional.

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override { roll(0); }
    void followMouse();
    void roll(float degrees);
    engine::Quaternion withOffsets(engine::Quaternion rotation) const;
};

}  // namespace tovemark
