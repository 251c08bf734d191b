/*
 * Builds, reads and blends rotations, leaving the axis, matrix and slerp formulas to GLM. Values
 * cross over through toGlm and fromGlm, and turns about an axis go through aboutUnitAxis, whose
 * callers must pass a unit axis. The tests against zero vectors rely on normalized() returning
 * zero for a vector too short to have a direction.
 */
#include "engine/math/quaternion.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace engine {
namespace {

glm::quat toGlm(Quaternion q) {
    // GLM's constructor takes w first, while Quaternion keeps it last.
    return {q.w, q.x, q.y, q.z};
}

glm::vec3 toGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

Quaternion fromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

Quaternion aboutUnitAxis(float degrees, Vector3 axis) {
    // Gives exact positive zeros even for an axis with negative parts, where a -0 would miss the
    // bitwise shortcut in Matrix4::trs.
    if (degrees == 0) return {};
    return fromGlm(glm::angleAxis(degrees * degreesToRadians, toGlm(axis)));
}

/// Rounding noise just below zero reads as 0, not as almost a full turn.
float toPositiveDegrees(double radians) {
    constexpr double noise = 1e-4;
    const double degrees = radians * 180 / std::numbers::pi;
    if (degrees < -noise) return static_cast<float>(degrees + 360);
    return degrees > 0 ? static_cast<float>(degrees) : 0.0f;
}

}  // namespace

Quaternion Quaternion::fromEuler(Vector3 degrees) {
    const Quaternion roll = aboutUnitAxis(degrees.z, Vector3::forward());
    if (degrees.x == 0 && degrees.y == 0) return roll;
    // The rightmost factor acts first. euler() is solved for this order, so the two must change
    // together.
    return aboutUnitAxis(degrees.y, Vector3::up()) * aboutUnitAxis(degrees.x, Vector3::right()) * roll;
}

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    axis = axis.normalized();
    return axis == Vector3::zero() ? Quaternion{} : aboutUnitAxis(degrees, axis);
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    forward = forward.normalized();
    if (forward == Vector3::zero()) return {};

    const Vector3 right = cross(up.normalized(), forward).normalized();
    // Here up is zero or parallel to forward and cannot fix the roll.
    if (right == Vector3::zero()) return fromTo(Vector3::forward(), forward);
    // The columns must be perpendicular unit vectors, so up is rebuilt from the other two.
    return fromGlm(glm::quat_cast(glm::mat3(toGlm(right), toGlm(cross(forward, right)), toGlm(forward))));
}

Quaternion Quaternion::fromTo(Vector3 from, Vector3 to) {
    from = from.normalized();
    to = to.normalized();
    Vector3 axis = cross(from, to).normalized();
    if (axis == Vector3::zero()) {
        if (dot(from, to) >= 0) return {};

        // Any axis across opposite directions will do; the one nearest z keeps flat things facing the camera.
        axis = (Vector3::forward() - from * from.z).normalized();
        // When from itself lies along z, the subtraction above leaves nothing.
        if (axis == Vector3::zero()) axis = Vector3::up();
    }
    return aboutUnitAxis(angle(from, to), axis);
}

Vector3 Quaternion::euler() const {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    // This cosine is never negative, so x reads as 0..90 or 270..360: (100, 0, 0) comes back as
    // (80, 180, 180), the same rotation.
    const double pitchCosine = std::hypot(m[0][1], m[1][1]);
    const float pitch = toPositiveDegrees(std::atan2(-m[2][1], pitchCosine));

    // Looking straight up or down, y and z turn about the same axis; y takes it all.
    constexpr double gimbalLock = 1e-5;
    if (pitchCosine < gimbalLock) return {pitch, toPositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, toPositiveDegrees(std::atan2(m[2][0], m[2][2])), toPositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::normalized() const {
    return fromGlm(glm::normalize(toGlm(*this)));
}

float angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.inverse() * b;
    // The half angle comes from sine and cosine, so a common scale cancels out. Since q and -q are
    // one rotation, abs keeps the result within 180.
    return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.length(), std::abs(turn.w)) * radiansToDegrees;
}

Quaternion slerp(Quaternion a, Quaternion b, float t) {
    return fromGlm(glm::slerp(toGlm(a), toGlm(b), clamp01(t))).normalized();
}

Quaternion lerp(Quaternion a, Quaternion b, float t) {
    t = clamp01(t);
    // Flipping b when the dot product is negative takes the short way; the blend is shorter than
    // 1, hence the normalizing.
    return fromGlm(toGlm(a) * (1 - t) + toGlm(b) * (t * sign(dot(a, b)))).normalized();
}

Quaternion rotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
    const float remaining = angle(current, target);
    // With 90 degrees left and a limit of 30, t is 1/3. Nothing left returns the target before the
    // division.
    return remaining <= maxDegrees ? target : slerp(current, target, maxDegrees / remaining);
}

}  // namespace engine
