#pragma once

#include <cstddef>
#include <span>

#include "quern/core/mathr.h"
#include "quern/geometry/value_types.h"

namespace quern::vmath {

/// Directions with a greater dot product are blended in a straight line.
inline constexpr float slerpDotThreshold = 0.9995f;

// Lengths

/// The squared length.
constexpr float sqrmag(Vector2 vec) {
    return vec.lengthSquared();
}
constexpr float sqrmag(Vector3 vec) {
    return vec.lengthSquared();
}
constexpr float sqrmag(Vector4 vec) {
    return vec.lengthSquared();
}
/// The length.
float mag(Vector2 vec);
float mag(Vector3 vec);
float mag(Vector4 vec);
/// One over the length.
float invmag(Vector2 vec);
float invmag(Vector3 vec);
float invmag(Vector4 vec);
/// The direction with length 1; a zero vector stays zero.
Vector2 normalized(Vector2 vec);
Vector3 normalized(Vector3 vec);
Vector4 normalized(Vector4 vec);
void normalize(Vector2& vec);
/// The direction with another length; a zero vector stays zero.
Vector2 setLength(Vector2 vec, float length);
/// The vector, shortened if it is longer than maxLength.
Vector2 truncate(Vector2 vec, float maxLength);
/// Whether the length is below a millionth.
constexpr bool isZeroMagnitude(Vector2 vector) {
    return sqrmag(vector) < 1e-12f;
}
constexpr bool isZeroMagnitude(Vector3 vector) {
    return sqrmag(vector) < 1e-12f;
}
/// The length measured along the axes.
float absComponents(Vector2 vec);

// Comparisons

/// Whether all components, or all edges, are within maxDelta of each other.
bool approximately(Vector2 a, Vector2 b, float maxDelta = mathr::epsilon);
bool approximately(Vector3 a, Vector3 b, float maxDelta = mathr::epsilon);
bool approximately(Vector4 a, Vector4 b, float maxDelta = mathr::epsilon);
bool approximately(const Rect& a, const Rect& b, float maxDelta = mathr::epsilon);
/// Whether all components are within maxDelta of 0.
bool isZero(Vector2 vec, float maxDelta = mathr::epsilon);
bool isZero(Vector3 vec, float maxDelta = mathr::epsilon);
bool isZero(Vector4 vec, float maxDelta = mathr::epsilon);
/// Whether two unit vectors point the same or opposite ways.
bool isNormalsParallel(Vector2 n1, Vector2 n2);
/// An exact hash of the components.
std::size_t hashCode(Vector2 vec);

// Component by component

constexpr Vector2 multiply(Vector2 a, Vector2 b) {
    return engine::scale(a, b);
}
constexpr Vector3 multiply(Vector3 a, Vector3 b) {
    return engine::scale(a, b);
}
constexpr Vector2 divide(Vector2 a, Vector2 b) {
    return {a.x / b.x, a.y / b.y};
}
constexpr Vector3 divide(Vector3 a, Vector3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}

using engine::max;
using engine::min;

/// Sorts each component of a and b into min and max.
void minMax(Vector2 a, Vector2 b, Vector2& min, Vector2& max);
void minMax(Vector3 a, Vector3 b, Vector3& min, Vector3& max);
/// The remainder, with the sign of a.
Vector2 mod(Vector2 a, Vector2 b);
Vector2 mod(Vector2 a, float b);
/// Without signs.
Vector2 abs(Vector2 vec);
Vector3 abs(Vector3 vec);
/// -1 for a negative component, otherwise 1.
Vector2 sign(Vector2 vec);
Vector3 sign(Vector3 vec);
/// Clamped to 0..1.
Vector2 saturate(Vector2 vec);
Vector3 saturate(Vector3 vec);
/// Clamped to min..max.
Vector2 clamp(Vector2 vec, Vector2 min, Vector2 max);
Vector3 clamp(Vector3 vec, Vector3 min, Vector3 max);
/// Rounded to whole numbers, halves away from zero.
Vector2 rounded(Vector2 vec);
Vector3 rounded(Vector3 vec);
/// The nearest grid point.
Vector2 snapped(Vector2 position);
Vector3 snapped(Vector3 position);

// Products and projections

using engine::cross;
using engine::dot;
using engine::reflect;

/// Positive when b lies counter-clockwise of a.
constexpr float cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
constexpr float leftOfXy(Vector3 a, Vector3 b) {
    return cross(a.xy(), b.xy());
}
/// A quarter turn counter-clockwise.
constexpr Vector2 perpendicularLeft(Vector2 vec, float scale = 1) {
    return {-vec.y * scale, vec.x * scale};
}
constexpr Vector2 cross(float s, Vector2 a) {
    return perpendicularLeft(a, s);
}
/// A quarter turn clockwise.
constexpr Vector2 perpendicularRight(Vector2 vec, float scale = 1) {
    return {vec.y * scale, -vec.x * scale};
}
constexpr Vector2 perpendicular(Vector2 vec, float scale) {
    return perpendicularRight(vec, scale);
}
constexpr Vector2 cross(Vector2 a, float s) {
    return perpendicularRight(a, s);
}

/// The part of a vector along another; zero when that one has no length.
Vector2 project(Vector2 projectVector, Vector2 onToVector);
using engine::project;
/// The part of a vector across a normal of any length.
Vector3 projectOntoPlane(Vector3 v, Vector3 normal);
/// The parts of a vector along and across a unit vector.
Vector3 parallelComponent(Vector3 source, Vector3 unitBasis);
Vector3 perpendicularComponent(Vector3 source, Vector3 unitBasis);
/// How much of a vector goes along the normal.
float getDrag(Vector3 vector, Vector3 normal);
/// In the plane: how much of it goes across the normal.
float getDrag(Vector2 vector, Vector2 normal);
/// The interval (min, max) that one or more points cover along an axis.
Vector2 projectToAxis(std::span<const Vector2> points, Vector2 axis);
/// The unsigned angle between two directions.
float angleRadians(Vector3 from, Vector3 to);
float angleDegrees(Vector3 from, Vector3 to);
/// The same rotation in a space whose z axis is flipped.
constexpr Quaternion rightToLeftHanded(Quaternion q) {
    return {q.x, q.y, -q.z, -q.w};
}

// Interpolation. The fraction always comes first.

/// Clamped to the ends, which it returns exactly.
Vector2 lerp2(float value, Vector2 fromVal, Vector2 toVal);
Vector3 lerp3(float value, Vector3 fromVal, Vector3 toVal);
Vector4 lerp4(float value, Vector4 fromVal, Vector4 toVal);
/// With one fraction per component, not clamped.
Vector2 lerp2(Vector2 value, Vector2 fromVal, Vector2 toVal);
Vector3 lerp3(Vector3 value, Vector3 fromVal, Vector3 toVal);
/// Interpolates by angle between two unit vectors.
Vector2 slerp(float value, Vector2 from, Vector2 to);
/// The angle part way along the shorter way round.
float curveAngle(float from, float to, float value);
/// The same between unit vectors. The result is 0 along +x and grows counter-clockwise.
float curveAngle(Vector2 from, Vector2 to, float value);
/// The unit direction of a straight blend.
Vector2 interpolateNormal(Vector2 vector1, Vector2 vector2, float t);
/// The same for two angles of radians2.
float interpolateRotation(float a, float b, float t);
/// Blends four values that sit at a box's corners, clockwise from the bottom left.
float biLerp(Vector2 point, Vector2 min, Vector2 max, float value1, float value2, float value3, float value4,
             float minValue, float maxValue);

/// Moves each component towards the target by speed, without passing it.
Vector2 seekLinear2(Vector2 input, Vector2 target, float speed);
Vector3 seekLinear3(Vector3 input, Vector3 target, float speed);
/// The same in place; true when every component reports arrival.
bool seekLinear2InPlace(Vector2& input, Vector2 target, float speed);
bool seekLinear3InPlace(Vector3& input, Vector3 target, float speed);
/// Covers the share `speed` of the way that is left.
Vector2 tendTo2(Vector2 input, Vector2 target, float speed);
Vector3 tendTo3(Vector3 input, Vector3 target, float speed);

/// Copies num elements from source[startIndex] on to dest[destOffset] on, or as many as both lists allow.
template <class Source, class Dest>
void write(const Source& source, Dest& dest, int startIndex, int num, int destOffset) {
    if (startIndex < 0 || destOffset < 0) return;
    const int available = static_cast<int>(std::size(source)) - startIndex;
    const int room = static_cast<int>(std::size(dest)) - destOffset;
    for (int i = 0; i < num && i < available && i < room; ++i) dest[destOffset + i] = source[startIndex + i];
}

}  // namespace quern::vmath
