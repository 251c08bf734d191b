#pragma once

#include <vector>

#include "engine/math/quaternion.h"
#include "quern/engine/component_extended.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine
namespace quern {
class spriteAnimated;
}

namespace tovemark {

using engine::Handle;

/// Wheel pictures that turn together.
struct Wheel {
    static void describe(engine::TypeBuilder<Wheel>& type);

    void Init() { inverseRadius = 1 / Radius; }
    /// A travel speed in units per second, which becomes a turn in degrees per second.
    void setSpeed(float value) { _rotSpeed = value * degreesPerRadian * inverseRadius; }
    void Spin(float delta);

    static constexpr float degreesPerRadian = 57.29578f;

    std::vector<Handle<engine::Transform>> Transforms;
    float Radius = 10;
    float inverseRadius = 0.1f;

private:
    float _rotSpeed = 0;
};

/// The fire truck: drives along the street, turns its hose toward a point and sprays a beam that ends in a splash.
class Firetruck : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<Firetruck>& type);

    /// Water reaches fires only once the beam has faded in fully.
    bool Hosing() const { return _hosing && _fadeTimer >= 1; }
    engine::Vector3 WaterSplashCenter() const;

    /// Drives `amount` units a second along its own x, with the wheels turning.
    void MoveX(float amount);
    /// Freezes the drive animation where it is.
    void Stop();
    /// Turns the hose toward the point, and drives when the splash cannot reach it from here.
    void Aim(engine::Vector3 worldPosition);
    void SprayWater();
    void StopWater() { _hosing = false; }

    Handle<engine::Animation> Animator;
    Handle<engine::Transform> Hose;
    Handle<quern::spriteAnimated> WaterBeam;
    Handle<quern::spriteAnimated> WaterSplash;
    std::vector<Wheel> Wheels;
    float WaterSplashRadius = 60;

private:
    void onWake() override;
    void onEnable() override;
    void onFrame() override;
    void applyBeamScale();
    void applyOpacity();

    Handle<engine::AnimationState> _driveAnim;
    engine::Quaternion _hoseRotationOffset;
    float _waterHitDistance = 1;
    float _hoseTimer = 0;
    float _fadeTimer = 0;
    bool _hosing = false;
    float _targetScale = 0;
    bool _started = false;
};

}  // namespace tovemark
