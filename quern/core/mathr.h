#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace quern {

/// Raised where a size or a bit count has to be a power of two and is not.
class NonPowerOfTwoException : public std::runtime_error {
public:
    NonPowerOfTwoException();
    explicit NonPowerOfTwoException(int number);
    NonPowerOfTwoException(int number, std::string_view varName);
};

}  // namespace quern

/// Scalar maths. Angles are radians, and every interpolation takes its fraction first.
namespace quern::mathr {

inline constexpr float epsilon = 1e-5f;  ///< The framework's common tolerance.
inline constexpr float pi = 3.1415927f;
inline constexpr float halfPi = 1.5707964f;
inline constexpr float twoPi = 6.2831855f;
inline constexpr float degToRad = 0.017453292f;
inline constexpr float radToDeg = 57.29578f;

// Signs, minima and maxima

/// The magnitude of a number.
constexpr int abs(int val) {
    return val < 0 ? static_cast<int>(0u - static_cast<unsigned>(val)) : val;
}
constexpr float abs(float val) {
    return val < 0 ? -val : val;
}

/// -1 below zero, else 1 (zero included).
constexpr int sign(int val) {
    return val < 0 ? -1 : 1;
}
constexpr float sign(float val) {
    return val < 0 ? -1.0f : 1.0f;
}
constexpr int signInt(float val) {
    return val < 0 ? -1 : 1;
}

/// `magnitude`, negated when `val` is below zero.
constexpr float sign(float val, float magnitude) {
    return val < 0 ? -magnitude : magnitude;
}

/// -1, 0 or 1.
constexpr int signZero(int val) {
    return (val > 0) - (val < 0);
}

/// -1 or 1 beyond `delta` from zero, 0 within it.
constexpr int signDeltaZeroInt(float val, float delta) {
    return val < -delta ? -1 : (val > delta ? 1 : 0);
}

/// The smallest argument.
constexpr int min(int a, int b) {
    return a < b ? a : b;
}
constexpr float min(float a, float b) {
    return a < b ? a : b;
}
constexpr double min(double a, double b) {
    return a < b ? a : b;
}
constexpr int min(int a, int b, int c) {
    return min(min(a, b), c);
}
constexpr float min(float a, float b, float c) {
    return min(min(a, b), c);
}
std::int64_t min(std::int64_t a, std::int64_t b, std::int64_t c);

/// The largest argument.
constexpr int max(int a, int b) {
    return a > b ? a : b;
}
constexpr float max(float a, float b) {
    return a > b ? a : b;
}
constexpr std::uint8_t max(std::uint8_t a, std::uint8_t b) {
    return a > b ? a : b;
}
constexpr float max(float a, float b, float c) {
    return max(max(a, b), c);
}

/// The smallest and the largest of three or four values.
void minMax(float a, float b, float c, float& min_, float& max_);
void minMax(float a, float b, float c, float d, float& min_, float& max_);

/// Exchanges two values.
void swap(float& a, float& b);

/// The distance between two numbers.
constexpr int difference(int a, int b) {
    return abs(a - b);
}

/// The value halfway between two numbers.
constexpr float avarage(float a, float b) {
    return (a + b) * 0.5f;
}

/// Limits a value to min..max; min is tested first.
constexpr int clamp(int val, int min, int max) {
    return val < min ? min : (val > max ? max : val);
}
constexpr float clamp(float val, float min, float max) {
    return val < min ? min : (val > max ? max : val);
}

/// Limits a value to 0..1.
constexpr float saturate(float x) {
    return clamp(x, 0.0f, 1.0f);
}

// Comparison

/// Whether `a` lies within `maxDelta` of `b`.
constexpr bool approximately(float a, float b, float maxDelta = epsilon) {
    return a <= b + maxDelta && a >= b - maxDelta;
}

/// Whether the value lies within `maxDelta` of zero.
constexpr bool isZero(float value, float maxDelta = epsilon) {
    return value >= -maxDelta && value <= maxDelta;
}

/// Whether the value lies within the common tolerance of one.
constexpr bool isOne(float value) {
    return value >= 0.99999f && value <= 1.00001f;
}

/// Whether min <= number <= max.
constexpr bool inRange(int number, int min, int max) {
    return number >= min && number <= max;
}
constexpr bool inRange(float number, float min, float max) {
    return number >= min && number <= max;
}

/// Whichever of `a` and `b` is nearer to `target`; `a` wins a tie.
int closest(float target, int a, int b);

/// -1, 0 or 1 as `a` is below, equal to or above `b`.
template <class T>
constexpr int compare(T a, T b) {
    return (a > b) - (a < b);
}

// Rounding. Conversions to int stop at the ends of its range and turn not-a-number into 0.

/// Cuts the fraction off; unlike a cast, it is defined for every input.
constexpr int truncateInt(double val) {
    using limits = std::numeric_limits<int>;
    if (val > limits::min() && val < limits::max()) {
        return static_cast<int>(val);
    }
    return val > 0 ? limits::max() : (val < 0 ? limits::min() : 0);
}

/// Truncates, then steps negative values down. Negative whole numbers go one lower too: -2 gives -3.
constexpr int floorInt(double val) {
    const int whole = truncateInt(val);
    return val < 0 && whole != std::numeric_limits<int>::min() ? whole - 1 : whole;
}
constexpr int floorInt(float val) {
    return floorInt(static_cast<double>(val));
}

/// `floorInt` as a float.
float floor(float val);

/// Rounds up, forgiving an excess of up to `epsilon`. Zero gives 1.
int ceilInt(float val);

/// Rounds to the nearest whole number, halves away from zero.
float round(float val);
int roundInt(float val);
int roundInt(double val);
std::int64_t roundLong(double val);

/// The nearest multiple of `toInterval`.
float snap(float val, float toInterval);

/// The value moved toward zero to a multiple of `to`.
float relative(float val, float to);

/// What `floor` leaves over: 0..1, and 1 for a negative whole number.
float frac(float v);

// Integers and powers of two

/// Whether exactly one bit is set.
bool isPowerOfTwo(int x);
bool isPowerOfTwo(std::int64_t x);

/// The power of two strictly above `x`.
int nextPowerOfTwo(int x);
std::int64_t nextPowerOfTwo(std::int64_t x);

/// `x` when it is a power of two, else the next one.
int closestNextPowerOfTwo(int x);
std::int64_t closestNextPowerOfTwo(std::int64_t x);

/// The index of the highest set bit; 0 for 0.
int log2(int n);

/// The smallest k with 2^k >= x.
int logIntCeil2(int x);

/// Shifts right by `divisor` - 1 bits, which divides only for the divisors 1 and 2.
int div2(int number, int divisor);

/// The square root, rounded down.
int sqrtInt(int num);

/// The number of decimal digits, without the sign.
int countDigitsBase10(int number);

/// The decimal digit at a position counted from the units. Numbers below 10 count as one digit.
int digitAtPositionBase10(int number, int position);

/// Wraps into min..max in steps of max - min, so both ends are kept.
int circularWrap(int val, int min, int max);

/// Scales `b` by `a` / 255 in integers, kept to 16 bits.
constexpr int mulInts(int a, int b) {
    return static_cast<std::int16_t>(((std::int64_t{a} + 1) * b) >> 8);
}

/// The quotient of two integers as a float.
constexpr float divF(int a, int b) {
    return static_cast<float>(a) / static_cast<float>(b);
}

// Colour channels

/// Limits a value to 0..255; floats are floored and not-a-number gives 0.
constexpr std::uint8_t clampByte(int v) {
    return static_cast<std::uint8_t>(clamp(v, 0, 255));
}
constexpr std::uint8_t clampByte(float v) {
    return clampByte(floorInt(v));
}

/// Maps 0..1 to 0..255, rounding down.
constexpr std::uint8_t percentToByte(float p) {
    return clampByte(p * 255.0f);
}

/// The product of two channels, 255 standing for one.
constexpr std::uint8_t mulBytes(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(((a + 1) * b) >> 8);
}

/// The quotient of two channels, 255 standing for one.
std::uint8_t divBytes(std::uint8_t a, std::uint8_t b);

/// Blends two channels by an amount of 0..255.
std::uint8_t lerpByte(std::uint8_t amount, std::uint8_t start, std::uint8_t end);

/// Blends two channels by an amount of 0..1; beyond that the result wraps.
std::uint8_t lerpByte(float amount, std::uint8_t start, std::uint8_t end);

/// The shorter distance between two hues packed into 0..254.
std::uint8_t differenceCyclical(std::uint8_t a, std::uint8_t b);

/// `a` moved halfway toward `b`.
std::uint8_t mediumValue(std::uint8_t a, std::uint8_t b);

// Interpolation and approach

/// Blends without clamping.
constexpr float lerp_(float value, float from, float to) {
    return (1 - value) * from + value * to;
}

/// Blends, stopping at both ends.
constexpr float lerpClamped(float value, float from, float to) {
    return value < 0 ? from : (value > 1 ? to : from + (to - from) * value);
}

/// Where `value` lies between `from` (0) and `to` (1). An empty range gives `from`.
float inverseLerp_(float value, float from, float to);

/// The same, limited to 0..1.
float inverseLerpClamped(float value, float from, float to);

/// Maps from..to onto minOut..maxOut, stopping at both ends.
float interpolateClamped(float value, float from, float to, float minOut, float maxOut);

/// Blends the shorter way round the circle min..max. The result is not wrapped.
float circularLerp(float value, float start, float end, float min, float max);

/// `input` moved toward `target` by `speed`, never past it.
float seekLinear(float input, float target, float speed);

/// Moves `input` likewise and tells whether it has arrived. An exact landing is reported by the next call.
bool seekLinearInPlace(float& input, float target, float speed);

/// Closes the share `speed` of the gap to `target`.
float tendTo(float input, float target, float speed);

/// A triangle wave of period `rate`: 1 at time 0, -1 at half the period.
float triangleWave_Bipolar(float time, float rate);

/// 1 at 0 and at 1, falling to 0 at 0.5.
constexpr float lerpOutIn(float t) {
    return abs(t - 0.5f) * 2;
}

/// The dot product of two 3D vectors.
constexpr float dot(float aX, float aY, float aZ, float bX, float bY, float bZ) {
    return aX * bX + aY * bY + aZ * bZ;
}

/// The squared length of a 2D vector.
constexpr float vectorLengthSquared(float x, float y) {
    return x * x + y * y;
}

// Functions. The trigonometric ones are polynomials, so they give the same bits on every device.

/// Sine and cosine, within about 2e-6.
float sin(float a);
float cos(float a);

/// Arc sine and arc cosine, within about 1e-4. The argument is limited to -1..1.
float asin(float x);
float acos(float x);

/// The angle of (x, y), counter-clockwise from +x; 0 for the origin.
float atan2(float y, float x);

/// The square root.
inline float sqrt(float x) {
    return std::sqrt(x);
}

/// The reciprocal square root, the power and the exponential, computed in double precision.
float invSqrt(float x);
float pow(float x, float y);
float exp(float x);

}  // namespace quern::mathr

/// Angles in degrees. Angles that are not finite come back unchanged.
namespace quern::degrees {

/// Wraps into -180..180, both ends kept.
float wrap(float angle);

/// Wraps into 0..360, both ends kept.
float wrapAbs(float angle);

}  // namespace quern::degrees

/// Angles in radians: 0 points up and positive angles turn clockwise.
namespace quern::radians {

/// Wraps into -pi..pi. An angle that is not finite comes back unchanged.
float wrap(float r);

/// The signed shorter turn from `a` to `b`.
float difference(float a, float b);

/// The unsigned angle between two angles less than a turn apart.
float differenceAbs(float a, float b);

/// The angle of the direction (x, y).
float toRadians(float x, float y);

}  // namespace quern::radians

namespace quern::builtInTypes {

/// Whether `T` is a plain number: not a truth value and not a character.
template <class T>
inline constexpr bool isNumericBuiltIn =
    std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
    !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

}  // namespace quern::builtInTypes
