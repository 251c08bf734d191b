/*
 * Runs one shake as a countdown. update() lowers the timer, eases a strength from the share of
 * time left and passes it to updateShake(), which turns it into an offset or a rotation by mode.
 * The random modes hold their offset between jumps, which isJumpDue() spaces out, while the wave
 * and turning modes work theirs out on each call. When time runs out, reset() clears both offsets
 * and refills the timer.
 */
#include "quern/behaviours/shake_effect.h"

#include <cmath>

#include "engine/math/random.h"
#include "quern/core/mathr.h"
#include "quern/geometry/radians2.h"

namespace quern {

using engine::Random;

shakeEffect::shakeEffect(float duration) {
    setDuration(duration);
    reset();
}

void shakeEffect::setDuration(float seconds) {
    // The floor avoids a division by zero: a duration of 0 or less becomes epsilon.
    _durationInverse = 1 / mathr::max(seconds, mathr::epsilon);
}

void shakeEffect::reset() {
    timer = 1 / mathr::max(_durationInverse, mathr::epsilon);
    subTimer = oscilationInterval;
    offset = {};
    rotationOffset = {};
}

bool shakeEffect::update(float delta) {
    timer -= delta;
    if (timer <= 0) {
        reset();
        return true;
    }

    // The share left falls from 1 to 0, so the end amount comes first. A linear shake from 1 to 0
    // over 0.6 s has strength 0.25 with 0.15 s left. minShake is a floor under that.
    const float strength = easeMath::animate(animationMode, timer * _durationInverse, shakeEndAmount, shakeStartAmount);
    updateShake(mathr::max(strength, minShake), timer, delta);
    return false;
}

void shakeEffect::updateShake(float shake, float timeLeft, float delta) {
    switch (mode) {
        case shakeMode::randomPointInBox:
            if (!isJumpDue(delta)) break;
            offset.x = jumpInBox(offset.x, scale * shake);
            offset.y = jumpInBox(offset.y, scale * shake);
            break;
        case shakeMode::randomPointInCircle:
            if (isJumpDue(delta)) {
                const Vector2 way = radians2::toVector(Random::range(0.0f, mathr::pi));
                const Vector2 point = way * Random::range(minRandomScale * shake, shake) * scale;
                offset = {point.x, point.y, offset.z};
            }
            break;
        case shakeMode::randomPointOnVerticalLine:
            // Each jump lands on the other side of the last: after 0.3, a shake of 0.5 at scale 1
            // gives a value from -0.5 to 0.
            if (isJumpDue(delta)) offset.y = Random::range(0.0f, shake) * (offset.y > 0 ? -scale : scale);
            break;
        case shakeMode::upDown:
            offset.y = mathr::triangleWave_Bipolar(timer, oscilationInterval) * shake * scale;
            break;
        case shakeMode::toggleRotateZ:
            // The turn changes sign every half interval. At 0.02 s, a remainder of 0.015 gives
            // -shake and one of 0.005 gives shake.
            rotationOffset = radians2::eulerRadiansZ(
                std::fmod(timeLeft, oscilationInterval) > oscilationInterval / 2 ? -shake : shake);
            break;
        case shakeMode::rotateZ: rotationOffset = radians2::eulerRadiansZ(shake); break;
        case shakeMode::punchDirection: break;
    }
}

bool shakeEffect::isJumpDue(float delta) {
    subTimer -= delta;
    if (subTimer > 0) return false;

    // Adding keeps the overshoot, so the average rhythm holds: at an interval of 0.05, -0.01
    // becomes 0.04.
    subTimer += oscilationInterval;
    return true;
}

float shakeEffect::jumpInBox(float previous, float strength) const {
    const float value = Random::range(strength * minRandomScale, strength) * (previous > 0 ? 1.0f : -1.0f);
    if (mathr::abs(value) >= strength / 2) return value;
    // Matters when minRandomScale is below 0.5: at strength 1 a distance of 0.2 is mirrored to
    // 0.8, so a jump covers at least half the strength.
    return value > 0 ? strength - value : value - strength;
}

}  // namespace quern
