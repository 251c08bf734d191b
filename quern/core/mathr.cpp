/*
 * Numeric helpers for floats, integers, bytes and angles that keep no state between calls.
 * Truncation toward zero is the base of the float rounding: floor and round build on it, frac on
 * floor, and snap on round. Sine and cosine share one polynomial and reach it through frac, so a
 * change to floor reaches them too. The arc functions use two more polynomials and give
 * approximations. The wrapping functions for degrees and radians differ only in the limits they
 * hand to wrapAngle.
 */
#include "quern/core/mathr.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <utility>

namespace quern {

NonPowerOfTwoException::NonPowerOfTwoException() : std::runtime_error("Power-of-two value was expected.") {}

NonPowerOfTwoException::NonPowerOfTwoException(int number)
    : std::runtime_error("Power-of-two value was expected. " + std::to_string(number)) {}

NonPowerOfTwoException::NonPowerOfTwoException(int number, std::string_view varName)
    : std::runtime_error("Power-of-two value of \"" + std::string(varName) + "\" was expected. " +
                         std::to_string(number)) {}

namespace {

/// Beyond this many turns an angle is folded by its remainder; stepping would be slow or never end.
constexpr float maxSteppedTurns = 16;

float wrapAngle(float angle, float low, float high) {
    // NaN and infinity go back unchanged; the remainder of an infinite angle would be NaN.
    if (!std::isfinite(angle)) {
        return angle;
    }

    const float turn = high - low;
    if (mathr::abs(angle) > maxSteppedTurns * turn) {
        angle = std::fmod(angle, turn);
    }
    // Both limits count as inside, so in -180..180 neither -180 nor 180 is moved, and 540 takes
    // one step to 180. The remainder above can still lie outside the limits, so these loops must
    // follow it.
    while (angle < low) {
        angle += turn;
    }
    while (angle > high) {
        angle -= turn;
    }
    return angle;
}

}  // namespace

namespace mathr {
namespace {

constexpr float turnsPerRadian = 0.159154943091f;

/// The cosine near a peak as a polynomial in the squared distance from it, in turns; highest power first.
constexpr std::array<float, 6> cosineCoefficients{-24.9808039603f, 60.1458091736f,  -85.4537887573f,
                                                  64.9393539429f,  -19.7392082214f, 1.0f};
constexpr std::array<float, 4> arcCosineCoefficients{-0.0187293f, 0.074261f, -0.2121144f, 1.5707288f};
constexpr std::array<float, 6> arcTangentCoefficients{-0.01348047f, 0.057477314f, -0.12123907f,
                                                      0.19563593f,  -0.3329946f,  0.99999565f};

// Expects the highest power first: {2, 3, 4} at x = 10 gives 2, then 23, then 234.
template <std::size_t N>
float horner(const std::array<float, N>& coefficients, float x) {
    float sum = coefficients[0];
    for (std::size_t i = 1; i < N; ++i) {
        sum = sum * x + coefficients[i];
    }
    return sum;
}

/// Evaluates the cosine from the nearest of its peaks at 0 and 1 turns and its trough at a half.
float cosineOfTurns(float turns) {
    const float phase = frac(turns);
    const bool nearTrough = phase >= 0.25f && phase < 0.75f;
    // Measuring from the nearest peak or trough keeps the distance within a quarter turn. A phase
    // of 0.6 lies 0.1 from the trough, so the result is minus the cosine of 0.1 turns. The sign of
    // the distance does not matter, because it is squared.
    const float distance = (nearTrough ? 0.5f : (phase < 0.25f ? 0.0f : 1.0f)) - phase;
    const float height = horner(cosineCoefficients, distance * distance);
    return nearTrough ? -height : height;
}

// The square root factor brings the result to exactly 0 at magnitude 1. Capping the magnitude
// keeps an input such as 1.0001, left by rounding, from taking the root of a negative number.
float arcCosineOfMagnitude(float x) {
    const float magnitude = std::min(abs(x), 1.0f);
    return horner(arcCosineCoefficients, magnitude) * sqrt(1 - magnitude);
}

// Truncating afterwards rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
template <class Real>
Real pushAwayFromZero(Real val) {
    constexpr Real half = 0.5;
    return val > 0 ? val + half : (val < 0 ? val - half : val);
}

/// Truncates without ever giving a negative zero.
float truncate(float val) {
    // Truncating -0.3 gives -0, and adding 0.0f turns that into plain 0.
    return std::trunc(val) + 0.0f;
}

template <class Int>
Int powerOfTwoAbove(Int x) {
    using Bits = std::make_unsigned_t<Int>;
    // The result is above x even when x is a power of two itself: 5 gives 8, 8 gives 16 and 0
    // gives 1.
    return x < 0 ? 0 : static_cast<Int>(Bits{1} << std::bit_width(static_cast<Bits>(x)));
}

/// How many whole steps it takes to cover a positive gap.
std::int64_t stepsToCover(std::int64_t gap, std::int64_t step) {
    return (gap + step - 1) / step;
}

}  // namespace

std::int64_t min(std::int64_t a, std::int64_t b, std::int64_t c) {
    return std::min({a, b, c});
}

void minMax(float a, float b, float c, float& min_, float& max_) {
    min_ = min(a, b, c);
    max_ = max(a, b, c);
}

void minMax(float a, float b, float c, float d, float& min_, float& max_) {
    min_ = min(min(a, b, c), d);
    max_ = max(max(a, b, c), d);
}

void swap(float& a, float& b) {
    std::swap(a, b);
}

// On a tie the first candidate wins: 2.5 between 2 and 3 gives 2.
int closest(float target, int a, int b) {
    return abs(static_cast<float>(a) - target) <= abs(static_cast<float>(b) - target) ? a : b;
}

float floor(float val) {
    return val < 0 ? truncate(val) - 1 : truncate(val);
}

// A negative number needs no step up, since truncation already moves it toward zero: -2.5 gives
// -2.
int ceilInt(float val) {
    // In single precision the tolerance would vanish above 256, and 300 would give 301.
    return truncateInt(val < 0 ? val : std::trunc(static_cast<double>(val) - static_cast<double>(epsilon)) + 1);
}

float round(float val) {
    return truncate(pushAwayFromZero(val));
}

int roundInt(float val) {
    return truncateInt(pushAwayFromZero(val));
}

int roundInt(double val) {
    return truncateInt(pushAwayFromZero(val));
}

std::int64_t roundLong(double val) {
    using limits = std::numeric_limits<std::int64_t>;
    // The largest 64-bit integer becomes 2^63 as a double, so the comparison must be strict to
    // keep the cast in range. Larger magnitudes stop at the limits, and NaN fails every comparison
    // and gives 0.
    if (std::abs(val) < static_cast<double>(limits::max())) {
        return static_cast<std::int64_t>(pushAwayFromZero(val));
    }
    return val > 0 ? limits::max() : (val < 0 ? limits::min() : 0);
}

float snap(float val, float toInterval) {
    return round(val / toInterval) * toInterval;
}

// Drops the remainder, which moves toward zero: 7 with a step of 5 gives 5, and -7 gives -5.
float relative(float val, float to) {
    return val - std::fmod(val, to);
}

float frac(float v) {
    return v - floor(v);
}

bool isPowerOfTwo(int x) {
    return std::has_single_bit(static_cast<std::uint32_t>(x));
}

bool isPowerOfTwo(std::int64_t x) {
    return std::has_single_bit(static_cast<std::uint64_t>(x));
}

int nextPowerOfTwo(int x) {
    return powerOfTwoAbove(x);
}

std::int64_t nextPowerOfTwo(std::int64_t x) {
    return powerOfTwoAbove(x);
}

// Unlike nextPowerOfTwo, leaves a power of two alone: 8 stays 8, while 5 still gives 8.
int closestNextPowerOfTwo(int x) {
    return isPowerOfTwo(x) ? x : nextPowerOfTwo(x);
}

std::int64_t closestNextPowerOfTwo(std::int64_t x) {
    return isPowerOfTwo(x) ? x : nextPowerOfTwo(x);
}

int log2(int n) {
    return n <= 0 ? 0 : static_cast<int>(std::bit_width(static_cast<unsigned>(n))) - 1;
}

// Subtracting 1 first keeps exact powers from rounding up: 8 gives log2(7) + 1 = 3, and 9 gives 4.
int logIntCeil2(int x) {
    return x <= 1 ? 0 : log2(x - 1) + 1;
}

int div2(int number, int divisor) {
    return number >> ((static_cast<unsigned>(divisor) - 1) & 31);
}

int sqrtInt(int num) {
    if (num <= 0) {
        return 0;
    }

    // Newton's method in whole numbers. The first guess is not below the root, and the guesses
    // fall until one fails to shrink: for 10 they go 6, 3, and the next is 3 again, so the result
    // is 3.
    int root = num / 2 + 1;
    for (int next = (root + num / root) / 2; next < root; next = (root + num / root) / 2) {
        root = next;
    }
    return root;
}

int countDigitsBase10(int number) {
    int digits = 1;
    while ((number /= 10) != 0) {
        ++digits;
    }
    return digits;
}

// Position 0 is the last digit: in 345, position 1 gives 4. Positions beyond the first digit give
// 0.
int digitAtPositionBase10(int number, int position) {
    if (position < 0) {
        return 0;
    }
    if (number < 10) {
        return position == 0 ? number : 0;
    }

    for (; position > 0 && number > 0; --position) {
        number /= 10;
    }
    return number % 10;
}

int circularWrap(int val, int min, int max) {
    // The range is measured in 64 bits because max - min can exceed an int. Both ends are kept,
    // and a value outside moves by whole ranges: in 0..360, 365 gives 5, -10 gives 350 and 720
    // gives 360.
    const std::int64_t step = std::abs(std::int64_t{max} - min);
    if (step == 0) {
        return min;
    }

    std::int64_t wrapped = val;
    if (wrapped < min) {
        wrapped += stepsToCover(min - wrapped, step) * step;
    }
    if (wrapped > max) {
        wrapped -= stepsToCover(wrapped - max, step) * step;
    }
    return static_cast<int>(wrapped);
}

std::uint8_t divBytes(std::uint8_t a, std::uint8_t b) {
    return b == 0 ? (a == 0 ? 0 : 255) : percentToByte(divF(a, b));
}

std::uint8_t lerpByte(std::uint8_t amount, std::uint8_t start, std::uint8_t end) {
    // The shift rounds down, so a falling range would miss its end: from 255 to 0 the formula
    // gives 1 at the full amount.
    if (amount == 255) {
        return end;
    }
    return clampByte(start + ((amount * (end - start + 1)) >> 8));
}

std::uint8_t lerpByte(float amount, std::uint8_t start, std::uint8_t end) {
    return static_cast<std::uint8_t>(truncateInt(static_cast<float>(end - start) * amount + static_cast<float>(start)));
}

std::uint8_t differenceCyclical(std::uint8_t a, std::uint8_t b) {
    const int distance = difference(a, b);
    return static_cast<std::uint8_t>(distance > 127 ? 254 - distance : distance);
}

// An odd gap rounds toward a, so the order matters: 10 and 13 give 11, but 13 and 10 give 12.
std::uint8_t mediumValue(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a + (b - a) / 2);
}

float inverseLerp_(float value, float from, float to) {
    return isZero(to - from) ? from : (value - from) / (to - from);
}

float inverseLerpClamped(float value, float from, float to) {
    return to == from ? from : saturate((value - from) / (to - from));
}

float interpolateClamped(float value, float from, float to, float minOut, float maxOut) {
    return lerpClamped(inverseLerp_(value, from, to), minOut, maxOut);
}

// Takes the shorter way round the range. From 350 to 10 in 0..360 the step of -340 becomes 20, so
// halfway is 360. The result is not wrapped, and at value 1 it is 370.
float circularLerp(float value, float start, float end, float min, float max) {
    const float period = max - min;
    const float half = abs(period) / 2;

    float step = end - start;
    if (step < -half) {
        step = period - start + end;
    } else if (step > half) {
        step = -(period - end + start);
    }
    return start + step * value;
}

float seekLinear(float input, float target, float speed) {
    seekLinearInPlace(input, target, speed);
    return input;
}

bool seekLinearInPlace(float& input, float target, float speed) {
    if (input == target) {
        return true;
    }

    const bool rising = input < target;
    input += rising ? speed : -speed;
    // Only a step beyond the target is cut back and reported. From 0 to 10 by 4 the third call
    // gives 10 and true; by 5 the second call lands on 10 with false, and the next one returns
    // true.
    const bool passed = rising ? input > target : input < target;
    if (passed) {
        input = target;
    }
    return passed;
}

// Covers a share of the remaining gap: from 0 to 10 at speed 0.25 the first call gives 2.5. Such
// steps keep shrinking, so a value close enough is set to the target.
float tendTo(float input, float target, float speed) {
    return approximately(input, target) ? target : input - (input - target) * speed;
}

// For times from 0 up it starts at 1, falls to -1 at half of rate and is back at 1 after a full
// one.
float triangleWave_Bipolar(float time, float rate) {
    return 4 * abs(std::fmod(time, rate) / rate - 0.5f) - 1;
}

// The sine is the cosine a quarter turn later.
float sin(float a) {
    return cosineOfTurns(turnsPerRadian * a - 0.25f);
}

float cos(float a) {
    return cosineOfTurns(turnsPerRadian * a);
}

float asin(float x) {
    return sign(x, halfPi - arcCosineOfMagnitude(x));
}

float acos(float x) {
    return x < 0 ? pi - arcCosineOfMagnitude(x) : arcCosineOfMagnitude(x);
}

float atan2(float y, float x) {
    const float larger = max(abs(y), abs(x));
    const float smaller = min(abs(y), abs(x));
    if (larger == 0) {
        return 0;
    }

    // The reciprocal of a subnormal number can be infinite.
    const float ratio = std::isnormal(larger) ? smaller * (1 / larger) : smaller / larger;
    float angle = ratio * horner(arcTangentCoefficients, ratio * ratio);
    // The polynomial sees only ratios from 0 to 1, so steeper directions are mirrored about the
    // diagonal and those with negative x about the y axis. For y = 1 and x = -2 the ratio 0.5
    // gives about 0.464, then pi - 0.464 = 2.678.
    if (abs(y) > abs(x)) {
        angle = halfPi - angle;
    }
    if (x < 0) {
        angle = pi - angle;
    }
    return sign(y, angle);
}

float invSqrt(float x) {
    return static_cast<float>(1 / std::sqrt(static_cast<double>(x)));
}

float pow(float x, float y) {
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}

float exp(float x) {
    return static_cast<float>(std::exp(static_cast<double>(x)));
}

}  // namespace mathr

float degrees::wrap(float angle) {
    return wrapAngle(angle, -180, 180);
}

float degrees::wrapAbs(float angle) {
    return wrapAngle(angle, 0, 360);
}

float radians::wrap(float r) {
    return wrapAngle(r, -mathr::pi, mathr::pi);
}

// The signed shorter turn from a to b: from 3 to -3 the raw -6 wraps to about 0.283.
float radians::difference(float a, float b) {
    return wrap(b - a);
}

// Folds without wrapping, so a and b must be at most one full turn apart: a gap of 6 gives about
// 0.283.
float radians::differenceAbs(float a, float b) {
    return mathr::pi - mathr::abs(mathr::pi - mathr::abs(a - b));
}

float radians::toRadians(float x, float y) {
    return mathr::atan2(x, y);
}

}  // namespace quern
