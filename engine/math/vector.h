#pragma once

#include "engine/math/scalar.h"

namespace engine {

/// Vectors are equal when their squared distance is below this.
inline constexpr float vectorToleranceSquared = 1e-10f;

/// A point or direction in the plane.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    template <Number X = float, Number Y = float>
    constexpr Vector2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const;
    /// The same direction with length 1; zero for a vector too short to have a direction.
    Vector2 normalized() const;

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = {x + v.x, y + v.y}; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = {x - v.x, y - v.y}; }
    constexpr Vector2& operator*=(float s) { return *this = {x * s, y * s}; }
    constexpr Vector2& operator/=(float s) { return *this = {x / s, y / s}; }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return a += b;
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return a -= b;
}
constexpr Vector2 operator*(Vector2 v, float s) {
    return v *= s;
}
constexpr Vector2 operator*(float s, Vector2 v) {
    return v *= s;
}
constexpr Vector2 operator/(Vector2 v, float s) {
    return v /= s;
}
constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).lengthSquared() < vectorToleranceSquared;
}

/// A point or direction in space: x right, y up, z away from the viewer.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    template <Number X = float, Number Y = float, Number Z = float>
    constexpr Vector3(X x, Y y, Z z) : x(static_cast<float>(x)), y(static_cast<float>(y)), z(static_cast<float>(z)) {}
    constexpr Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr Vector2 xy() const { return {x, y}; }

    /// A copy with one component replaced.
    constexpr Vector3 withX(float value) const { return {value, y, z}; }
    constexpr Vector3 withY(float value) const { return {x, value, z}; }
    constexpr Vector3 withZ(float value) const { return {x, y, value}; }

    constexpr float lengthSquared() const { return x * x + y * y + z * z; }
    float length() const;
    /// The same direction with length 1; zero for a vector too short to have a direction.
    Vector3 normalized() const;

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3& operator*=(float s) { return *this = {x * s, y * s, z * s}; }
    constexpr Vector3& operator/=(float s) { return *this = {x / s, y / s, z / s}; }
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return a += b;
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return a -= b;
}
constexpr Vector3 operator*(Vector3 v, float s) {
    return v *= s;
}
constexpr Vector3 operator*(float s, Vector3 v) {
    return v *= s;
}
constexpr Vector3 operator/(Vector3 v, float s) {
    return v /= s;
}
constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).lengthSquared() < vectorToleranceSquared;
}

/// Four floats: a tangent, a shader value or a homogeneous point.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    template <Number X = float, Number Y = float, Number Z = float, Number W = float>
    constexpr Vector4(X x, Y y, Z z, W w)
        : x(static_cast<float>(x)), y(static_cast<float>(y)), z(static_cast<float>(z)), w(static_cast<float>(w)) {}
    constexpr explicit Vector4(Vector3 v, float w = 0) : x(v.x), y(v.y), z(v.z), w(w) {}

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }

    constexpr float& operator[](int axis) { return axis < 2 ? (axis == 0 ? x : y) : (axis == 2 ? z : w); }
    constexpr float operator[](int axis) const { return axis < 2 ? (axis == 0 ? x : y) : (axis == 2 ? z : w); }
    constexpr Vector2 xy() const { return {x, y}; }
    constexpr Vector3 xyz() const { return {x, y, z}; }

    constexpr float lengthSquared() const { return x * x + y * y + z * z + w * w; }
    float length() const;
    /// The same direction with length 1; zero for a vector too short to have a direction.
    Vector4 normalized() const;

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(Vector4 v) { return *this = {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vector4& operator-=(Vector4 v) { return *this = {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vector4& operator*=(float s) { return *this = {x * s, y * s, z * s, w * s}; }
    constexpr Vector4& operator/=(float s) { return *this = {x / s, y / s, z / s, w / s}; }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return a += b;
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return a -= b;
}
constexpr Vector4 operator*(Vector4 v, float s) {
    return v *= s;
}
constexpr Vector4 operator*(float s, Vector4 v) {
    return v *= s;
}
constexpr Vector4 operator/(Vector4 v, float s) {
    return v /= s;
}
constexpr bool operator==(Vector4 a, Vector4 b) {
    return (a - b).lengthSquared() < vectorToleranceSquared;
}

/// The dot product.
constexpr float dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr float dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// The cross product: right x up is forward.
constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The product, component by component.
constexpr Vector2 scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector3 scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vector4 scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}

/// The smaller of each component.
constexpr Vector2 min(Vector2 a, Vector2 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
}
constexpr Vector3 min(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}

/// The greater of each component.
constexpr Vector2 max(Vector2 a, Vector2 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
}
constexpr Vector3 max(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}

/// The point a share t of the way from a to b, also beyond the ends.
constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
constexpr Vector4 lerpUnclamped(Vector4 a, Vector4 b, float t) {
    return a + (b - a) * t;
}

/// The point a share t (clamped to 0..1) of the way from a to b.
constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}
constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}
constexpr Vector4 lerp(Vector4 a, Vector4 b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}

/// A direction after bouncing off a surface with this unit normal.
constexpr Vector2 reflect(Vector2 direction, Vector2 normal) {
    return direction - normal * (2 * dot(direction, normal));
}
constexpr Vector3 reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2 * dot(direction, normal));
}

/// The distance between two points.
float distance(Vector2 a, Vector2 b);
float distance(Vector3 a, Vector3 b);

/// The unsigned angle between two directions in degrees; 0 when either is zero.
float angle(Vector2 a, Vector2 b);
float angle(Vector3 a, Vector3 b);

/// The turn from one direction to another in degrees, counter-clockwise positive.
float signedAngle(Vector2 from, Vector2 to);

/// The part of a vector that lies along a direction.
Vector3 project(Vector3 v, Vector3 direction);

/// Steps towards the target by at most maxStep, without passing it.
Vector2 moveTowards(Vector2 current, Vector2 target, float maxStep);
Vector3 moveTowards(Vector3 current, Vector3 target, float maxStep);

/// The vector, shortened if it is longer than maxLength.
Vector2 clampLength(Vector2 v, float maxLength);
Vector3 clampLength(Vector3 v, float maxLength);

/// Follows a target like a critically damped spring. The caller keeps `velocity` between calls.
Vector2 smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = infinity);
Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = infinity);

}  // namespace engine
