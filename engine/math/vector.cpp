/*
 * Supplies the vector operations that need square roots or trigonometry. Most of the 2D versions
 * widen to Vector3 with z at 0 and drop z again, so the 3D versions hold the real logic; the
 * scalar smoothDamp ends up here too.
 */
#include "engine/math/vector.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class Vector>
Vector unitOrZero(Vector v) {
    constexpr float shortestDirection = 1e-5f;
    const float length = v.length();
    // Callers can test for zero to detect a missing direction, and the division never sees a tiny
    // length.
    return length > shortestDirection ? v / length : Vector{};
}

}  // namespace

float Vector2::length() const {
    return std::sqrt(lengthSquared());
}

float Vector3::length() const {
    return std::sqrt(lengthSquared());
}

float Vector4::length() const {
    return std::sqrt(lengthSquared());
}

Vector2 Vector2::normalized() const {
    return unitOrZero(*this);
}

Vector3 Vector3::normalized() const {
    return unitOrZero(*this);
}

Vector4 Vector4::normalized() const {
    return unitOrZero(*this);
}

float distance(Vector2 a, Vector2 b) {
    return (a - b).length();
}

float distance(Vector3 a, Vector3 b) {
    return (a - b).length();
}

float angle(Vector2 a, Vector2 b) {
    return angle(Vector3(a), Vector3(b));
}

float angle(Vector3 a, Vector3 b) {
    if (a.lengthSquared() == 0 || b.lengthSquared() == 0) return 0;
    // Both arguments grow with the two lengths, so the inputs need not be unit vectors. Unlike an
    // arc cosine, this stays accurate near 0 and 180.
    return std::atan2(cross(a, b).length(), dot(a, b)) * radiansToDegrees;
}

float signedAngle(Vector2 from, Vector2 to) {
    // Opposite directions have a cross product of 0, which sign counts as positive, giving 180.
    return angle(from, to) * sign(cross(from, to).z);
}

Vector3 project(Vector3 v, Vector3 direction) {
    const float lengthSquared = direction.lengthSquared();
    // Dividing by the squared length allows a direction of any length: (3, 4, 0) along (2, 0, 0)
    // is 6 / 4 of it, (3, 0, 0).
    return lengthSquared > 0 ? direction * (dot(v, direction) / lengthSquared) : Vector3{};
}

Vector2 moveTowards(Vector2 current, Vector2 target, float maxStep) {
    return moveTowards(Vector3(current), Vector3(target), maxStep).xy();
}

Vector3 moveTowards(Vector3 current, Vector3 target, float maxStep) {
    const Vector3 way = target - current;
    const float length = way.length();
    // A negative maxStep steps away from the target, so the zero test is needed to avoid 0 / 0
    // when already there.
    if (length == 0 || length <= maxStep) return target;
    return current + way / length * maxStep;
}

Vector2 clampLength(Vector2 v, float maxLength) {
    return clampLength(Vector3(v), maxLength).xy();
}

Vector3 clampLength(Vector3 v, float maxLength) {
    // Comparing squares saves a root for short vectors, and a zero vector is never divided.
    return v.lengthSquared() > maxLength * maxLength ? v / v.length() * maxLength : v;
}

Vector2 smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    Vector3 speed = velocity;
    const Vector3 next = smoothDamp(Vector3(current), Vector3(target), speed, smoothTime, deltaTime, maxSpeed);
    velocity = speed.xy();
    return next.xy();
}

Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    constexpr float shortestSmoothTime = 1e-4f;
    // Keeps the frequency finite when smoothTime is 0.
    smoothTime = std::max(smoothTime, shortestSmoothTime);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);

    // The closed form of the spring, towards a goal no further off than the speed limit allows.
    const Vector3 offset = clampLength(current - target, maxSpeed * smoothTime);
    // From rest at 0 towards 10, with smoothTime 1 and deltaTime 0.5, offset and drift are both
    // -10 and decay is 0.368, so next is about 2.64. Both results need the old velocity, so it is
    // overwritten last.
    const Vector3 drift = (velocity + offset * frequency) * deltaTime;
    const Vector3 next = current - offset + (offset + drift) * decay;
    velocity = (velocity - drift * frequency) * decay;

    // Measured against the real target, not the shortened goal: a positive product means next lies
    // beyond it. Clearing the velocity then stops the next call from carrying on past.
    const bool overshot = dot(target - current, next - target) > 0;
    if (!overshot) return next;
    velocity = {};
    return target;
}

}  // namespace engine
