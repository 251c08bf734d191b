/*
 * Moves one property of a transform from its present value to a goal along three curves, one for
 * each axis. InitAnimation prepares the curves and waits out the delay, InitAnimationDelay reads
 * the start and enables the component, and onFrame then writes a value per frame until the leg is
 * over. A repeating tween swaps its ends and runs on; otherwise the controller is handed back to
 * Animation2D, as it is when its transform is gone.
 */
#include "vantu/tween_controller.h"

namespace vantu {
namespace {

constexpr float largestPositiveAngle = 180.9f;

engine::Curve SpeedCurve(const engine::Curve& curve, float deviation) {
    std::vector<engine::Keyframe> keys = curve.keys();
    // The first and last keys keep their values, so the deviation bends the way but not the ends.
    // Comparing i + 1 with the size also keeps an empty curve from wrapping the unsigned size
    // below zero.
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) keys[i].value *= deviation;
    return engine::Curve(std::move(keys));
}

}  // namespace

float TweenController::ChangeToMyFormatFloat(float angle) {
    // 350 becomes -10, while 180.5 stays. One turn at most is taken off, so 720 gives 360.
    return angle > largestPositiveAngle ? angle - 360 : angle;
}

Vector3 TweenController::ChangeToMyFormat(Vector3 angles) {
    return {ChangeToMyFormatFloat(angles.x), ChangeToMyFormatFloat(angles.y), ChangeToMyFormatFloat(angles.z)};
}

void TweenController::InitAnimation(const VantuAnimationCurve& curve, Vector3 deviation) {
    setEnabled(false);
    _vantuAnimationCurve.Curve_X = SpeedCurve(curve.Curve_X, deviation.x);
    _vantuAnimationCurve.Curve_Y = SpeedCurve(curve.Curve_Y, deviation.y);
    _vantuAnimationCurve.Curve_Z = SpeedCurve(curve.Curve_Z, deviation.z);
    Inverse_timeLength = 1.0 / timeLength;
    // The start is read only after the delay, so a move of the object in the meantime counts.
    invoke("InitAnimationDelay", Delay, [this] { InitAnimationDelay(); });
}

void TweenController::InitAnimationDelay() {
    if (!objTransform) {
        Animation2D::DeactivateAndAddToPool(*this);
        return;
    }

    Loops = 0;
    isAnimationGoingReverse = false;
    StartPosition = read();
    // Both ends need the same form: from 350 to 10 the step is then 20, starting at -10, instead
    // of -340.
    if (animationMode == AnimationMode::EulerAngles || animationMode == AnimationMode::LocalEulerAngles) {
        StartPosition = ChangeToMyFormat(StartPosition);
        To = ChangeToMyFormat(To);
    }
    // turnAround overwrites To, so the first goal is kept here, after its conversion, for later
    // legs.
    ActualTo = To;
    FindAnimationStep(StartPosition, To);

    timeAnimationStarted = engine::Time::preciseTime();
    setEnabled(true);
}

void TweenController::FindAnimationStep(Vector3 from, Vector3 to) {
    ActualFrom = TheStartPos = from;
    animationStepXYZ = to - from;
}

void TweenController::onFrame() {
    if (!objTransform) {
        Animation2D::DeactivateAndAddToPool(*this);
        return;
    }

    // With a timeLength of 2, 3 seconds make 1.5 legs: Loops goes from 0 to 1, and the new leg is
    // evaluated at 0.5.
    const double legs = (engine::Time::preciseTime() - timeAnimationStarted) * Inverse_timeLength;
    if (legs - Loops > 1) {
        // A frame seldom falls exactly on the end of a leg, so the goal itself is written here.
        write(To);
        if (!Repeat) {
            Animation2D::DeactivateAndAddToPool(*this);
            return;
        }
        turnAround();
    }

    const auto t = static_cast<float>(legs - Loops);
    const Vector3 shares{_vantuAnimationCurve.Curve_X.evaluate(t), _vantuAnimationCurve.Curve_Y.evaluate(t),
                         _vantuAnimationCurve.Curve_Z.evaluate(t)};
    ActualFrom = TheStartPos + scale(animationStepXYZ, shares);
    write(ActualFrom);
}

// The new goal is one of the two stored ends, so small differences in where a leg starts do not
// add up. The curves run forwards on the way back too.
void TweenController::turnAround() {
    ++Loops;
    isAnimationGoingReverse = !isAnimationGoingReverse;
    To = isAnimationGoingReverse ? StartPosition : ActualTo;
    FindAnimationStep(ActualFrom, To);
}

Vector3 TweenController::read() const {
    switch (animationMode) {
        case AnimationMode::Position: return objTransform->position();
        case AnimationMode::LocalPosition: return objTransform->localPosition();
        case AnimationMode::EulerAngles: return objTransform->eulerAngles();
        case AnimationMode::LocalEulerAngles: return objTransform->localEulerAngles();
        case AnimationMode::LocalScale: return objTransform->localScale();
    }
    return {};
}

void TweenController::write(Vector3 value) {
    switch (animationMode) {
        case AnimationMode::Position: return objTransform->setPosition(value);
        case AnimationMode::LocalPosition: return objTransform->setLocalPosition(value);
        case AnimationMode::EulerAngles: return objTransform->setEulerAngles(value);
        case AnimationMode::LocalEulerAngles: return objTransform->setLocalEulerAngles(value);
        case AnimationMode::LocalScale: return objTransform->setLocalScale(value);
    }
}

}  // namespace vantu
