/*
 * Does the vector arithmetic that is not inline in the header: lengths, tolerant comparisons,
 * component-wise operations, projections, blends and steps towards a target. The functions keep no
 * state, and the larger ones are built from the smaller, with the scalar work left to mathr.
 * Several results rest on unit-length input that is not checked, while the functions that accept a
 * zero vector test for it before they divide. Angles are blended by way of unit vectors, which
 * spares the callers any wrap-around handling.
 */
#include "quern/geometry/vmath_vectors.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include "quern/core/mathr.h"
#include "quern/geometry/radians2.h"

namespace quern::vmath {
namespace {

// Returns the end itself from 1 on, since computing it could miss it by a rounding error.
template <class Vector>
Vector clampedLerp(float value, Vector from, Vector to) {
    if (value >= 1) return to;
    return value <= 0 ? from : lerpUnclamped(from, to, value);
}

}  // namespace

float mag(Vector2 vec) {
    return mathr::sqrt(sqrmag(vec));
}

float mag(Vector3 vec) {
    return mathr::sqrt(sqrmag(vec));
}

float mag(Vector4 vec) {
    return mathr::sqrt(sqrmag(vec));
}

// Needs a vector with some length; normalized and setLength test for zero before they call it.
float invmag(Vector2 vec) {
    return mathr::invSqrt(sqrmag(vec));
}

float invmag(Vector3 vec) {
    return mathr::invSqrt(sqrmag(vec));
}

float invmag(Vector4 vec) {
    return mathr::invSqrt(sqrmag(vec));
}

// The test is for exactly 0, so a very short vector is still scaled up to length 1, unless its
// components are so small that their squares underflow to 0.
Vector2 normalized(Vector2 vec) {
    return sqrmag(vec) == 0 ? Vector2{} : vec * invmag(vec);
}

Vector3 normalized(Vector3 vec) {
    return sqrmag(vec) == 0 ? Vector3{} : vec * invmag(vec);
}

Vector4 normalized(Vector4 vec) {
    return sqrmag(vec) == 0 ? Vector4{} : vec * invmag(vec);
}

void normalize(Vector2& vec) {
    vec = normalized(vec);
}

// A negative length turns the vector round.
Vector2 setLength(Vector2 vec, float length) {
    return sqrmag(vec) == 0 ? Vector2{} : vec * (invmag(vec) * length);
}

// Takes the smaller of the two squared lengths and scales by its root over the present length. (3,
// 4) with maxLength 2 gives 2 / 5 and so (1.2, 1.6); with maxLength 10 the factor is 5 / 5 and
// nothing changes. The test for more than 0 keeps a zero vector from dividing 0 by 0. As the limit
// is squared, its sign does not matter.
Vector2 truncate(Vector2 vec, float maxLength) {
    const float squared = mathr::min(sqrmag(vec), maxLength * maxLength);
    return squared > 0 ? vec * (mathr::sqrt(squared) / mag(vec)) : Vector2{};
}

float absComponents(Vector2 vec) {
    return mathr::abs(vec.x) + mathr::abs(vec.y);
}

// Compares axis by axis, not by distance: with maxDelta 1, (0, 0) and (0.9, 0.9) match although
// they are about 1.27 apart.
bool approximately(Vector2 a, Vector2 b, float maxDelta) {
    return mathr::approximately(a.x, b.x, maxDelta) && mathr::approximately(a.y, b.y, maxDelta);
}

bool approximately(Vector3 a, Vector3 b, float maxDelta) {
    return mathr::approximately(a.x, b.x, maxDelta) && mathr::approximately(a.y, b.y, maxDelta) &&
           mathr::approximately(a.z, b.z, maxDelta);
}

bool approximately(Vector4 a, Vector4 b, float maxDelta) {
    return mathr::approximately(a.x, b.x, maxDelta) && mathr::approximately(a.y, b.y, maxDelta) &&
           mathr::approximately(a.z, b.z, maxDelta) && mathr::approximately(a.w, b.w, maxDelta);
}

bool approximately(const Rect& a, const Rect& b, float maxDelta) {
    return approximately(a.min(), b.min(), maxDelta) && approximately(a.max(), b.max(), maxDelta);
}

bool isZero(Vector2 vec, float maxDelta) {
    return approximately(vec, Vector2{}, maxDelta);
}

bool isZero(Vector3 vec, float maxDelta) {
    return approximately(vec, Vector3{}, maxDelta);
}

bool isZero(Vector4 vec, float maxDelta) {
    return approximately(vec, Vector4{}, maxDelta);
}

// Holds for unit vectors only, as the dot product also grows with the lengths. It changes slowly
// near parallel: one degree apart still gives about 0.99985.
bool isNormalsParallel(Vector2 n1, Vector2 n2) {
    return mathr::approximately(mathr::abs(dot(n1, n2)), 1.0f);
}

// The shift makes the order of the components count; without it, (a, b) and (b, a) would collide
// and equal components would cancel to 0.
std::size_t hashCode(Vector2 vec) {
    return std::hash<float>{}(vec.x) ^ (std::hash<float>{}(vec.y) << 2);
}

// Works per component, so the results may be neither input: (1, 5) and (3, 2) give (1, 2) and (3,
// 5). a and b are copies, which lets the outputs be the same variables as the inputs.
void minMax(Vector2 a, Vector2 b, Vector2& min, Vector2& max) {
    min = engine::min(a, b);
    max = engine::max(a, b);
}

void minMax(Vector3 a, Vector3 b, Vector3& min, Vector3& max) {
    min = engine::min(a, b);
    max = engine::max(a, b);
}

// -1 by 3 gives -1, not 2, so this does not wrap negative positions into a range. A zero in b
// gives NaN on that axis.
Vector2 mod(Vector2 a, Vector2 b) {
    return {std::fmod(a.x, b.x), std::fmod(a.y, b.y)};
}

Vector2 mod(Vector2 a, float b) {
    return mod(a, Vector2{b, b});
}

Vector2 abs(Vector2 vec) {
    return {mathr::abs(vec.x), mathr::abs(vec.y)};
}

Vector3 abs(Vector3 vec) {
    return {mathr::abs(vec.x), mathr::abs(vec.y), mathr::abs(vec.z)};
}

Vector2 sign(Vector2 vec) {
    return {mathr::sign(vec.x), mathr::sign(vec.y)};
}

Vector3 sign(Vector3 vec) {
    return {mathr::sign(vec.x), mathr::sign(vec.y), mathr::sign(vec.z)};
}

Vector2 saturate(Vector2 vec) {
    return clamp(vec, Vector2::zero(), Vector2::one());
}

Vector3 saturate(Vector3 vec) {
    return clamp(vec, Vector3::zero(), Vector3::one());
}

Vector2 clamp(Vector2 vec, Vector2 min, Vector2 max) {
    return {mathr::clamp(vec.x, min.x, max.x), mathr::clamp(vec.y, min.y, max.y)};
}

Vector3 clamp(Vector3 vec, Vector3 min, Vector3 max) {
    return {mathr::clamp(vec.x, min.x, max.x), mathr::clamp(vec.y, min.y, max.y), mathr::clamp(vec.z, min.z, max.z)};
}

Vector2 rounded(Vector2 vec) {
    return {mathr::round(vec.x), mathr::round(vec.y)};
}

Vector3 rounded(Vector3 vec) {
    return {mathr::round(vec.x), mathr::round(vec.y), mathr::round(vec.z)};
}

// The grid has a spacing of 1.
Vector2 snapped(Vector2 position) {
    return rounded(position);
}

Vector3 snapped(Vector3 position) {
    return rounded(position);
}

// Dividing by the squared length lets onToVector have any length: (3, 4) onto (2, 0) is (2, 0) *
// (6 / 4) = (3, 0).
Vector2 project(Vector2 projectVector, Vector2 onToVector) {
    const float squared = sqrmag(onToVector);
    return mathr::isZero(squared) ? Vector2{} : onToVector * (dot(projectVector, onToVector) / squared);
}

Vector3 projectOntoPlane(Vector3 v, Vector3 normal) {
    return v - project(v, normal);
}

// There is no division here, so the basis must have length 1. With (2, 0, 0) as the basis, (1, 0,
// 0) would come out as (4, 0, 0).
Vector3 parallelComponent(Vector3 source, Vector3 unitBasis) {
    return unitBasis * dot(source, unitBasis);
}

Vector3 perpendicularComponent(Vector3 source, Vector3 unitBasis) {
    return source - parallelComponent(source, unitBasis);
}

// Negative when the vector runs against the normal. The result also scales with the normal's
// length.
float getDrag(Vector3 vector, Vector3 normal) {
    return dot(normal, project(vector, normal));
}

// Not the planar twin of the form above: (1, 0) with the normal (0, 1) gives 1 here, where the
// part along the normal is 0. The sign tells on which side of the vector the normal lies.
float getDrag(Vector2 vector, Vector2 normal) {
    return cross(vector, normal);
}

Vector2 projectToAxis(std::span<const Vector2> points, Vector2 axis) {
    if (points.empty()) throw std::out_of_range("There are no points to project");
    // Dot products are distances only along a unit axis. An axis that is already close to unit
    // length is left alone; any other must not be zero, as it is divided by its length.
    if (!mathr::approximately(sqrmag(axis), 1.0f)) axis /= mag(axis);

    // Starts from the first point instead of 0, so that an interval lying wholly on one side of
    // the origin comes out right. x holds the minimum and y the maximum.
    Vector2 interval = Vector2::one() * dot(axis, points.front());
    for (const Vector2 point : points) {
        const float along = dot(axis, point);
        interval = {mathr::min(interval.x, along), mathr::max(interval.y, along)};
    }
    return interval;
}

// The inputs may have any length. A zero vector stays zero, which makes the dot product 0 and the
// answer a quarter turn.
float angleRadians(Vector3 from, Vector3 to) {
    return mathr::acos(dot(normalized(from), normalized(to)));
}

float angleDegrees(Vector3 from, Vector3 to) {
    return angleRadians(from, to) * radians2::degreesPerRadian;
}

Vector2 lerp2(float value, Vector2 fromVal, Vector2 toVal) {
    return clampedLerp(value, fromVal, toVal);
}

Vector3 lerp3(float value, Vector3 fromVal, Vector3 toVal) {
    return clampedLerp(value, fromVal, toVal);
}

Vector4 lerp4(float value, Vector4 fromVal, Vector4 toVal) {
    return clampedLerp(value, fromVal, toVal);
}

Vector2 lerp2(Vector2 value, Vector2 fromVal, Vector2 toVal) {
    return {mathr::lerp_(value.x, fromVal.x, toVal.x), mathr::lerp_(value.y, fromVal.y, toVal.y)};
}

Vector3 lerp3(Vector3 value, Vector3 fromVal, Vector3 toVal) {
    return {mathr::lerp_(value.x, fromVal.x, toVal.x), mathr::lerp_(value.y, fromVal.y, toVal.y),
            mathr::lerp_(value.z, fromVal.z, toVal.z)};
}

Vector2 slerp(float value, Vector2 from, Vector2 to) {
    if (value == 0) return from;
    if (value == 1 || from == to) return to;

    const float cosine = dot(from, to);
    // Below about 1.8 degrees the sine is too small to divide by accurately, and a straight blend
    // hardly differs. That blend clamps the fraction, while the formula below does not.
    if (cosine > slerpDotThreshold) return lerp2(value, from, to);

    const float turn = mathr::acos(cosine);
    const float sine = mathr::sin(turn);
    // Both weights divide by the sine, so at 0 the nearer end is returned instead.
    if (sine == 0) return value < 0.5f ? from : to;
    return from * (mathr::sin((1 - value) * turn) / sine) + to * (mathr::sin(value * turn) / sine);
}

// Going through vectors takes 3 to -3 across pi rather than back through 0. The ends come back
// just as given, but values in between come from atan2 and lie within -pi..pi: starting from 6,
// the first steps are near -0.28, a full turn lower.
float curveAngle(float from, float to, float value) {
    if (value <= 0) return from;
    if (value >= 1) return to;
    return curveAngle(Vector2{mathr::cos(from), mathr::sin(from)}, Vector2{mathr::cos(to), mathr::sin(to)}, value);
}

float curveAngle(Vector2 from, Vector2 to, float value) {
    const Vector2 blend = slerp(value, from, to);
    return mathr::atan2(blend.y, blend.x);
}

// Cheaper than slerp but not even in angle: a quarter of the way from (1, 0) to (0, 1) is about
// 18.4 degrees, not 22.5. Opposite vectors cancel out half way, and vector1 then stands in for the
// missing direction.
Vector2 interpolateNormal(Vector2 vector1, Vector2 vector2, float t) {
    const Vector2 blend = lerpUnclamped(vector1, vector2, t);
    return sqrmag(blend) == 0 ? vector1 : blend * (1 / mag(blend));
}

float interpolateRotation(float a, float b, float t) {
    return radians2::toRadians(interpolateNormal(radians2::toVector(a), radians2::toVector(b), t));
}

// Blends along x on the bottom and top edges first, then between those two along y. Clamping the
// point keeps both shares within 0..1, and the box must have some extent on each axis because its
// size is the divisor. A point in the middle of the top edge has the shares (0.5, 1) and gets the
// mean of value2 and value3.
float biLerp(Vector2 point, Vector2 min, Vector2 max, float value1, float value2, float value3, float value4,
             float minValue, float maxValue) {
    const Vector2 share = divide(clamp(point, min, max) - min, max - min);
    const float bottom = mathr::lerp_(share.x, value1, value4);
    const float top = mathr::lerp_(share.x, value2, value3);
    return mathr::clamp(mathr::lerp_(share.y, bottom, top), minValue, maxValue);
}

Vector2 seekLinear2(Vector2 input, Vector2 target, float speed) {
    return {mathr::seekLinear(input.x, target.x, speed), mathr::seekLinear(input.y, target.y, speed)};
}

Vector3 seekLinear3(Vector3 input, Vector3 target, float speed) {
    return {mathr::seekLinear(input.x, target.x, speed), mathr::seekLinear(input.y, target.y, speed),
            mathr::seekLinear(input.z, target.z, speed)};
}

bool seekLinear2InPlace(Vector2& input, Vector2 target, float speed) {
    bool arrived = true;
    // &= does not short-circuit, so the later axes still move when an earlier one has not arrived.
    for (int axis = 0; axis < 2; ++axis) arrived &= mathr::seekLinearInPlace(input[axis], target[axis], speed);
    return arrived;
}

bool seekLinear3InPlace(Vector3& input, Vector3 target, float speed) {
    bool arrived = true;
    for (int axis = 0; axis < 3; ++axis) arrived &= mathr::seekLinearInPlace(input[axis], target[axis], speed);
    return arrived;
}

// An input that has arrived is returned as it is, so rounding cannot make it drift.
Vector2 tendTo2(Vector2 input, Vector2 target, float speed) {
    if (input == target) return target;
    return {mathr::tendTo(input.x, target.x, speed), mathr::tendTo(input.y, target.y, speed)};
}

Vector3 tendTo3(Vector3 input, Vector3 target, float speed) {
    if (input == target) return target;
    return {mathr::tendTo(input.x, target.x, speed), mathr::tendTo(input.y, target.y, speed),
            mathr::tendTo(input.z, target.z, speed)};
}

}  // namespace quern::vmath
