#pragma once

#include <limits>
#include <type_traits>

namespace engine {

/// Any built-in number, so that the value types can be written with ints, floats or a mix.
template <class T>
concept Number = std::is_arithmetic_v<T>;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180;
inline constexpr float radiansToDegrees = 180 / pi;
inline constexpr float infinity = __builtin_huge_valf();

/// Limits a value to low..high. Crossed limits are allowed; low is tested first.
constexpr float clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}

/// Limits a value to 0..1.
constexpr float clamp01(float value) {
    return clamp(value, 0, 1);
}

/// -1 for a negative value, otherwise 1.
constexpr float sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// The value a share t of the way from a to b, also beyond the ends.
constexpr float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

/// The value a share t (clamped to 0..1) of the way from a to b.
constexpr float lerp(float a, float b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}

/// How far from a to b a value lies, clamped to 0..1; 0 for an empty range.
constexpr float inverseLerp(float a, float b, float value) {
    return a == b ? 0 : clamp01((value - a) / (b - a));
}

/// Like lerp, but easing in and out.
constexpr float smoothStep(float a, float b, float t) {
    t = clamp01(t);
    return lerpUnclamped(a, b, t * t * (3 - 2 * t));
}

/// Adds, stopping at the largest or smallest int in place of wrapping round: for counts that are kept.
constexpr int saturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

/// Steps towards the target by at most maxStep, without passing it.
float moveTowards(float current, float target, float maxStep);
/// Whether two values are equal but for rounding.
bool approximately(float a, float b);
/// Wraps a value into 0..length; 0 when the length is 0.
float repeat(float value, float length);
/// Folds a value so that it runs from 0 to length and back again.
float pingPong(float value, float length);

/// The shortest turn between two angles in degrees, in -180..180.
float deltaAngle(float from, float to);
/// Interpolates between angles in degrees the short way round.
float lerpAngle(float a, float b, float t);
/// Steps an angle in degrees towards the target the short way round.
float moveTowardsAngle(float current, float target, float maxStep);

/// Follows a target like a critically damped spring. The caller keeps `velocity` between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = infinity);

/// Truncates towards zero. Like the three below, it saturates and gives 0 for not-a-number.
constexpr int toInt(float value) {
    constexpr float limit = 2147483648.0f;
    if (value > -limit && value < limit) return static_cast<int>(value);
    if (value >= limit) return 2147483647;
    return value <= -limit ? -2147483647 - 1 : 0;
}

/// The nearest int; halves go to the even neighbour.
int roundToInt(float value);
/// The greatest int that is not above the value.
int floorToInt(float value);
/// The least int that is not below the value.
int ceilToInt(float value);

}  // namespace engine
