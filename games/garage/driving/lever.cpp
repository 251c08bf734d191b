/*
 * Turns a rod's handle in one of two ways: by seeking a target rotation, or by a tween.
 * `_seekingTarget` picks between them in `onFrame`, which either slerps the handle itself or
 * leaves the frame to `baseTweener`, whose values reach `OnAnimate`. Both ways share
 * `_currentRotation`, the angle that `Angle` reports. While a tween runs, `_animating` makes
 * `Drag` do nothing, until `OnDone` clears it.
 */
#include "games/garage/driving/lever.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace tovemark {

namespace mathr = quern::mathr;
using engine::Quaternion;
using engine::Vector2;

namespace {

constexpr float scanStep = 0.001f;
// The dot of two unit quaternions is the cosine of half the angle between them: 1 on the target, 0
// half a turn away. So arriving doesn't end a seek.
constexpr float halfTurnDot = 0.001f;

Quaternion clockwise(float degrees) {
    return Quaternion::fromEuler(0, 0, -degrees);
}

}  // namespace

void lever::describe(engine::TypeBuilder<lever>& type) {
    type.base<baseTweener>()
        .field("DragHandle", &lever::DragHandle)
        .field("LeverHandle", &lever::LeverHandle)
        .field("DragHandleRadius", &lever::DragHandleRadius)
        .field("MinAngle", &lever::MinAngle)
        .field("MaxAngle", &lever::MaxAngle);
}

void lever::onWake() {
    baseTweener::onWake();
    _currentRotation = DragArc().getAngleDegrees();
}

quern::arc lever::DragArc() const {
    quern::arc range;
    range.SetAnglesDegrees(MinAngle, MaxAngle);
    return range;
}

Quaternion lever::OriginQuat() const {
    return clockwise(DragArc().getAngleDegrees());
}

bool lever::Hit(Vector2 point) const {
    return (point - DragHandlePosition()).lengthSquared() <= DragHandleRadius * DragHandleRadius;
}

void lever::Drag(Vector2 target, float speed) {
    if (!IsAnimating()) SeekRotation(target - RootPosition(), speed);
}

void lever::SeekRotation(float degrees, float speed) {
    _currentSpeed = speed;
    _currentRotation = DragArc().ClampDegrees(degrees);
    _targetRot = clockwise(_currentRotation);
    _seekingTarget = true;
    // Frames are needed to turn the handle, and an earlier seek may have disabled the lever.
    setEnabled(true);
}

void lever::SeekRotation(Vector2 direction, float speed) {
    SeekRotation(quern::radians2::toRadians(direction.x, direction.y) * mathr::radToDeg, speed);
}

// The angle jumps to the middle at once, while the handle follows over the next frames. The
// enabled state isn't touched.
void lever::SeekCenter() {
    _seekingTarget = true;
    _targetRot = OriginQuat();
    _currentRotation = DragArc().getAngleDegrees();
}

void lever::onFrame() {
    if (!_seekingTarget) return baseTweener::onFrame();

    // Covers a share of what is left: speed 10 and a frame of 0.02 s give 0.2, so the rod slows
    // down as it gets closer.
    const Quaternion turned =
        slerp(LeverHandle->localRotation(), _targetRot, _currentSpeed * quern::rtime::smoothDelta);
    LeverHandle->setLocalRotation(turned);
    if (std::abs(dot(turned, _targetRot)) < halfTurnDot) {
        _seekingTarget = false;
        setEnabled(false);
    }
}

void lever::AnimateToCenter() {
    if (IsAnimating() || std::abs(_currentRotation) <= 1) return;
    _animating = _currentRotation > 0 ? 1 : -1;
    _seekingTarget = false;
    Tweener.Loops = 0;
    // The angle becomes a share of the whole arc: 45 degrees of 180 give 0.25.
    PlayFrom(Tweener.Scan(std::abs(_currentRotation) / (MaxAngle - MinAngle), scanStep, scanStep), 0);
}

float lever::AnimEndAngle() const {
    // With no tween running this is the width of the arc, 180 by default, and not an angle on it.
    if (!IsAnimating()) return MaxAngle - MinAngle;
    return _animating > 0 ? MaxAngle : MinAngle;
}

void lever::OnAnimate() {
    _currentRotation = mathr::lerpClamped(CurrentValue(), MinAngle, MaxAngle);
    LeverHandle->setLocalRotation(clockwise(_currentRotation));
}

}  // namespace tovemark
