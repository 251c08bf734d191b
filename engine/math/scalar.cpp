/*
 * Holds the scalar helpers that need the maths library. The angle functions rest on deltaAngle,
 * which rests on repeat, so its wrapping of negative values carries through to them all.
 */
#include "engine/math/scalar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/vector.h"

namespace engine {

float moveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + sign(target - current) * maxStep;
}

bool approximately(float a, float b) {
    constexpr float relativeTolerance = 1e-6f;
    const float tolerance = relativeTolerance * std::max(std::abs(a), std::abs(b));
    // The exact test also covers equal infinities, whose difference is not a number. Near zero the
    // smallest normal float replaces the relative tolerance.
    return a == b || std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

float repeat(float value, float length) {
    if (length == 0) return 0;
    // Flooring wraps negatives upwards: -30 with length 360 gives 330. The clamp catches rounding
    // at the ends.
    return clamp(value - std::floor(value / length) * length, 0, length);
}

float pingPong(float value, float length) {
    // For 7 and length 5, repeat gives 7 of 10 and the result is 3.
    return length - std::abs(repeat(value, length * 2) - length);
}

float deltaAngle(float from, float to) {
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float lerpAngle(float a, float b, float t) {
    // The result is not wrapped: from 350 to 10 it runs up to 370.
    return a + deltaAngle(a, b) * clamp01(t);
}

float moveTowardsAngle(float current, float target, float maxStep) {
    const float turn = deltaAngle(current, target);
    if (std::abs(turn) <= maxStep) return target;
    return current + sign(turn) * maxStep;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vector3 speed{velocity, 0, 0};
    const Vector3 next =
        smoothDamp(Vector3{current, 0, 0}, Vector3{target, 0, 0}, speed, smoothTime, deltaTime, maxSpeed);
    velocity = speed.x;
    return next.x;
}

int roundToInt(float value) {
    return toInt(std::nearbyint(value));
}

int floorToInt(float value) {
    return toInt(std::floor(value));
}

int ceilToInt(float value) {
    return toInt(std::ceil(value));
}

}  // namespace engine
