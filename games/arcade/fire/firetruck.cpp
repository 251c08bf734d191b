/*
 * Drives the truck, turns its hose and fades its water beam in and out. Aim picks a beam length
 * for the target and moves the truck through MoveX when it stands too near or too far. SprayWater
 * and StopWater only start or end the spraying; onFrame then grows, shrinks and fades the beam
 * over the next frames. Aim and MoveX advance by one frame's time per call, so they fit one call a
 * frame.
 */
#include "games/arcade/fire/firetruck.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/animation.h"
#include "quern/core/mathr.h"
#include "quern/core/rtime.h"
#include "quern/render/sprite_animated.h"

namespace tovemark {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
namespace rtime = quern::rtime;

namespace {

constexpr std::string_view driveClip = "Take 001";
constexpr float hoseTurnRate = 9;
constexpr float shortestBeam = 0.1f;
constexpr float steadyReachFrom = 0.5f;  // Of the full reach: near enough to spray without driving.
constexpr float straightAbove = 3;       // Units of x within which the truck never drives.
constexpr float reachSlack = 0.25f;      // Of the splash radius.
constexpr float chaseRate = 2;           // Speed per unit of reach error.
constexpr float beamGrowth = 5;
constexpr float fadeInRate = 5;
constexpr float fadeOutRate = 10;

float signOf(float value) {
    return value < 0 ? -1.f : 1.f;
}

}  // namespace

void Wheel::describe(engine::TypeBuilder<Wheel>& type) {
    type.field("Transforms", &Wheel::Transforms).field("Radius", &Wheel::Radius);
}

void Wheel::Spin(float delta) {
    // The turn is in degrees: with a radius of 10, a speed of 10 units a second turns the wheels
    // about 57.3 degrees a second.
    for (const auto& wheel : Transforms) wheel->rotate(Vector3{0, 0, 1}, _rotSpeed * delta);
}

void Firetruck::describe(engine::TypeBuilder<Firetruck>& type) {
    type.field("Animator", &Firetruck::Animator)
        .field("Hose", &Firetruck::Hose)
        .field("WaterBeam", &Firetruck::WaterBeam)
        .field("WaterSplash", &Firetruck::WaterSplash)
        .field("Wheels", &Firetruck::Wheels)
        .field("WaterSplashRadius", &Firetruck::WaterSplashRadius);
}

void Firetruck::onWake() {
    componentExtended::onWake();
    for (Wheel& wheel : Wheels) wheel.Init();
    // Without this clip the handle is empty, and MoveX and Stop skip the animation while the truck
    // still drives.
    _driveAnim = Animator->state(driveClip);
    if (_driveAnim) _driveAnim->wrap = engine::WrapMode::Loop;
    // The hose need not point up at rest. The offset turns its rest direction to up, so that Aim
    // can add the turn from up to the target.
    const Vector3 rest = (WaterSplash->position3() - Hose->position()).withZ(0).normalized();
    _hoseRotationOffset = Quaternion::fromTo(rest, Vector3::up());
    // The beam's full reach, measured before onEnable scales the beam down to 0.
    _waterHitDistance = engine::distance(WaterBeam->position3(), WaterSplash->position3());
}

void Firetruck::onEnable() {
    componentExtended::onEnable();
    // Only the first enabling sets the water up; later ones leave the beam and its timers as they
    // are.
    if (std::exchange(_started, true)) return;
    WaterBeam->playAnim(0, 1, -1, quern::loopMode::loop);
    WaterSplash->playAnim(0, 1, -1, quern::loopMode::loop);
    WaterBeam->setActive(false);
    applyBeamScale();
}

Vector3 Firetruck::WaterSplashCenter() const {
    return WaterSplash->position3();
}

void Firetruck::MoveX(float amount) {
    if (_driveAnim && !_driveAnim->enabled) {
        _driveAnim->enabled = true;
        _driveAnim->weight = 1;
    }
    for (Wheel& wheel : Wheels) {
        wheel.setSpeed(amount);
        wheel.Spin(rtime::smoothDelta);
    }
    transform().translate(Vector3{amount * rtime::smoothDelta, 0, 0});
}

void Firetruck::Stop() {
    if (_driveAnim) _driveAnim->enabled = false;
}

void Firetruck::Aim(Vector3 worldPosition) {
    const Vector2 hose = Hose->position().xy();
    // The height is capped at the hose's own, mirrored across y = 0: a hose at -200 caps the
    // target at 200.
    const Vector2 target{worldPosition.x, std::min(worldPosition.y, -hose.y)};
    const Vector2 toTarget = target - hose;
    const float reach = toTarget.length();
    if (reach <= 0) return;  // On the hose itself there is no direction to turn to.
    const Vector2 along = toTarget / reach;

    const Quaternion wanted = Quaternion::fromTo(Vector3::up(), Vector3(along)) * _hoseRotationOffset;
    Hose->setLocalRotation(engine::slerp(Hose->localRotation(), wanted, hoseTurnRate * rtime::smoothDelta));

    const Vector2 fromBeam = target - WaterBeam->position2();
    const float ratio = fromBeam.length() / _waterHitDistance;
    // With a full reach of 400, a target 200 from the beam gives 0.5. onFrame moves the beam
    // toward this scale while spraying.
    _targetScale = std::clamp(ratio, shortestBeam, 1.f);

    // False when the target lies between the hose and the beam's start, where no beam length would
    // meet it.
    const bool ahead = engine::dot(along, fromBeam.normalized()) > 0;
    if ((ratio >= steadyReachFrom && ratio <= 1 && ahead) || std::abs(toTarget.x) <= straightAbove) return;
    // Too far gives a positive error, too near a negative one that backs the truck away. A reach
    // of 500 against 400, with the target to the right, drives right at 200 units a second.
    const float error = reach - _waterHitDistance;
    if (std::abs(error) > reachSlack * WaterSplashRadius) MoveX(error * signOf(toTarget.x) * chaseRate);
}

void Firetruck::SprayWater() {
    _hosing = true;
    WaterBeam->setActive(true);
}

void Firetruck::onFrame() {
    WaterSplash->transform().setRotation(Quaternion::identity());
    if (_hosing) {
        _hoseTimer = quern::mathr::seekLinear(_hoseTimer, _targetScale, beamGrowth * rtime::smoothDelta);
        applyBeamScale();
        if (_fadeTimer < 1) {
            _fadeTimer = quern::mathr::seekLinear(_fadeTimer, 1, fadeInRate * rtime::smoothDelta);
            applyOpacity();
        }
        return;
    }
    if (_fadeTimer > 0) {
        _fadeTimer = quern::mathr::seekLinear(_fadeTimer, 0, fadeOutRate * rtime::smoothDelta);
        if (_fadeTimer <= 0) WaterBeam->setActive(false);
        applyOpacity();
    }
    if (_hoseTimer > 0) {
        _hoseTimer = quern::mathr::seekLinear(_hoseTimer, 0, fadeOutRate * rtime::smoothDelta);
        applyBeamScale();
    }
}

void Firetruck::applyBeamScale() {
    WaterBeam->transform().setLocalScale(Vector3{_hoseTimer, _hoseTimer, 1});
}

void Firetruck::applyOpacity() {
    WaterBeam->setOpacityPercent(_fadeTimer);
    // The splash shows only in the last quarter of the fade: 0 at 0.75, 0.5 at 0.875, 1 at 1.
    WaterSplash->setOpacityPercent(std::clamp(4 * _fadeTimer - 3, 0.f, 1.f));
}

}  // namespace tovemark
