/*
 * Converts between plane vectors and angles, and builds quaternions from angles. Both directions
 * of the conversion pair sine with x and cosine with y, which is what puts 0 at up and makes turns
 * clockwise. Most turning runs through that pair: the vector becomes an angle, the turn is added,
 * and a new unit vector comes back.
 */
#include "quern/geometry/radians2.h"

#include "engine/math/random.h"
#include "quern/core/mathr.h"
#include "quern/geometry/vmath.h"

namespace quern::radians2 {
namespace {

Vector2 asUnit(Vector2 v) {
    return mathr::isOne(vmath::sqrmag(v)) ? v : vmath::normalized(v);
}

}  // namespace

float toRadians(Vector2 normal) {
    return toRadians(normal.x, normal.y);
}

// x stands where atan2 usually takes y, so (1, 0) gives pi/2 and (0, 1) gives 0.
float toRadians(float x, float y) {
    return mathr::atan2(x, y);
}

Vector2 toVector(float radians) {
    return {mathr::sin(radians), mathr::cos(radians)};
}

Vector2 toVectorDegrees(float deg) {
    return toVector(deg * mathr::degToRad);
}

Vector2 randomDirection() {
    return toVector(engine::Random::range(-mathr::pi, mathr::pi));
}

float angle(Vector2 from, Vector2 to) {
    return angleNormals(asUnit(from), asUnit(to));
}

float angleNormals(Vector2 fromNormal, Vector2 toNormal) {
    return mathr::acos(dot(fromNormal, toNormal));
}

// Because the sign runs against toRadians, rotated(from, -result) is what leads to the direction
// of `to`.
float angleDifference(Vector2 from, Vector2 to) {
    return radians2::angle(from, to) * mathr::sign(vmath::cross(from, to));
}

float angleDifferenceNormals(Vector2 fromNormal, Vector2 toNormal) {
    return angleNormals(fromNormal, toNormal) * mathr::sign(vmath::cross(fromNormal, toNormal));
}

Vector2 randomDeviant(Vector2 v, float angle) {
    const float turn = engine::Random::range(-mathr::twoPi, mathr::twoPi) * angle;
    if (turn == 0) return v;
    return v * mathr::cos(turn) + vmath::perpendicularLeft(v) * mathr::sin(turn);
}

Vector2 rotated(Vector2 v, float rad) {
    const float length = vmath::mag(v);
    // A zero vector has no direction to turn, and its length can't be divided by.
    return length == 0 ? v : rotated(v * (1 / length), length, rad);
}

Vector2 rotated(Vector2 v, float vectorLength, float rad) {
    return rotatedNormal(v, rad) * vectorLength;
}

Vector2 rotatedNormal(Vector2 normal, float rad) {
    return toVector(toRadians(normal) + rad);
}

Quaternion normalize(Quaternion quat) {
    return quat.normalized();
}

Quaternion eulerRadians(float x, float y, float z) {
    // Quaternions are built from half angles. A heading of pi alone gives sx = 1 and cx = 0, hence
    // (0, 1, 0, 0), a half turn about y.
    const auto [sx, cx] = toVector(x / 2);
    const auto [sy, cy] = toVector(y / 2);
    const auto [sz, cz] = toVector(z / 2);
    return {sx * sy * cz + cx * cy * sz, sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz,
            cx * cy * cz - sx * sy * sz};
}

Quaternion euler(float x, float y, float z) {
    return eulerRadians(x * mathr::degToRad, y * mathr::degToRad, z * mathr::degToRad);
}

Quaternion eulerRadiansZ(float z) {
    // Negated because a positive quaternion turn about z runs counter-clockwise; pi/2 gives z =
    // -0.707 and w = 0.707.
    return {0, 0, mathr::sin(-z / 2), mathr::cos(-z / 2)};
}

Quaternion eulerDegreesZ(float z) {
    return eulerRadiansZ(z * mathr::degToRad);
}

}  // namespace quern::radians2
