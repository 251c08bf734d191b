/*
 * Pins down the number helpers: rounding, integer and byte arithmetic, wrapping, interpolation and
 * trigonometry. Many expectations differ from the standard functions of similar name, and callers
 * may rely on those differences, so the tables hold exact values. The trigonometry is compared
 * with the standard library within a tolerance, and edge inputs must neither hang nor return NaN.
 */
#include "quern/core/mathr.h"

#include <gtest/gtest.h>

namespace quern {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

TEST(Mathr, RoundingKeepsTheFrameworksConventions) {
    // The cases to watch: halves round away from zero, ceil of 0 is 1, and ceil ignores an excess
    // of 0.000005 but not one of 0.00002. Values beyond int stop at its limits and NaN gives 0,
    // where a plain cast would be undefined.
    const struct {
        float value;
        int floor, ceil, round;
    } cases[] = {
        {2.5f, 2, 3, 3},
        {-2.5f, -3, -2, -3},
        {-2, -3, -2, -2},
        {0, 0, 1, 0},
        {-0.5f, -1, 0, -1},
        {1.000005f, 1, 1, 1},
        {1.00002f, 1, 2, 1},
        {300, 300, 300, 300},
        {1e20f, INT32_MAX, INT32_MAX, INT32_MAX},
        {-infinity, INT32_MIN, INT32_MIN, INT32_MIN},
        {notANumber, 0, 0, 0},
    };
    for (const auto& [value, floor, ceil, round] : cases) {
        EXPECT_EQ(mathr::floorInt(value), floor) << value;
        EXPECT_EQ(mathr::ceilInt(value), ceil) << value;
        EXPECT_EQ(mathr::roundInt(value), round) << value;
    }

    EXPECT_EQ(mathr::frac(-2), 1);
    EXPECT_EQ(mathr::snap(7, 5), 5);
    // snap goes down to a multiple, so -8 becomes -10, while relative goes towards zero and gives
    // -5.
    EXPECT_EQ(mathr::snap(-8, 5), -10);
    EXPECT_EQ(mathr::relative(-8, 5), -5);
}

TEST(Mathr, PowersOfTwoRootsAndDigits) {
    EXPECT_EQ(mathr::nextPowerOfTwo(0), 1);
    // nextPowerOfTwo is strictly greater than its argument; closestNextPowerOfTwo keeps a value
    // that already is a power.
    EXPECT_EQ(mathr::nextPowerOfTwo(16), 32);
    EXPECT_EQ(mathr::closestNextPowerOfTwo(16), 16);
    EXPECT_EQ(mathr::closestNextPowerOfTwo(17), 32);
    EXPECT_EQ(mathr::log2(9), 3);
    EXPECT_EQ(mathr::logIntCeil2(8), 3);
    EXPECT_EQ(mathr::logIntCeil2(9), 4);

    for (const int number : {0, 1, 2, 3, 4, 8, 9, 4095, 4096, INT32_MAX}) {
        // std::sqrt works in double for an int, which is exact enough to serve as the reference up
        // to INT32_MAX.
        EXPECT_EQ(mathr::sqrtInt(number), static_cast<int>(std::sqrt(number))) << number;
    }

    EXPECT_EQ(mathr::countDigitsBase10(0), 1);
    // The sign is not counted. This value has no positive counterpart in int, so it cannot simply
    // be negated.
    EXPECT_EQ(mathr::countDigitsBase10(INT32_MIN), 10);
    EXPECT_EQ(mathr::digitAtPositionBase10(1234, 2), 2);
    EXPECT_EQ(mathr::digitAtPositionBase10(1234, 5), 0);
    EXPECT_EQ(mathr::digitAtPositionBase10(-42, 0), -42);
}

TEST(Mathr, ByteArithmetic) {
    using byte = std::uint8_t;
    // 255 stands for one, so multiplying by it changes nothing.
    EXPECT_EQ(mathr::mulBytes(255, 255), 255);
    EXPECT_EQ(mathr::mulBytes(0, 255), 0);
    // Dividing by zero gives the largest byte, except for 0 / 0.
    EXPECT_EQ(mathr::divBytes(1, 0), 255);
    EXPECT_EQ(mathr::divBytes(0, 0), 0);
    EXPECT_EQ(mathr::clampByte(notANumber), 0);
    EXPECT_EQ(mathr::clampByte(infinity), 255);
    EXPECT_EQ(mathr::lerpByte(byte{128}, 200, 100), 150);
    EXPECT_EQ(mathr::lerpByte(byte{255}, 200, 100), 100);
    // The factor is not clamped: 400 wraps around to 400 - 256 = 144.
    EXPECT_EQ(mathr::lerpByte(2.0f, 0, 200), 144);
    EXPECT_EQ(mathr::differenceCyclical(10, 250), 14);
    // The middle of 10 and 13 is 11.5 and is rounded towards the first argument, so swapping them
    // gives 12.
    EXPECT_EQ(mathr::mediumValue(10, 13), 11);
    EXPECT_EQ(mathr::mediumValue(13, 10), 12);
}

TEST(Mathr, WrapsKeepBothEndsAndAlwaysFinish) {
    // The upper end stays itself instead of becoming 0, and -5 stops at the lower end.
    EXPECT_EQ(mathr::circularWrap(10, 0, 5), 5);
    EXPECT_EQ(mathr::circularWrap(-5, 0, 5), 0);
    EXPECT_EQ(mathr::circularWrap(-1, 0, 5), 4);
    // An empty range returns its only value.
    EXPECT_EQ(mathr::circularWrap(3, 0, 0), 0);

    EXPECT_EQ(degrees::wrap(540), 180);
    EXPECT_EQ(degrees::wrapAbs(-30), 330);
    // 360270 is 270 after whole turns, which is -90 in the signed range.
    EXPECT_EQ(degrees::wrap(360000 + 270), -90);
    // Taking off one turn at a time would never finish here, since a float this large does not
    // change when 2 pi is subtracted.
    EXPECT_LE(std::abs(radians::wrap(1e30f)), mathr::pi);
    EXPECT_EQ(degrees::wrapAbs(-infinity), -infinity);
    EXPECT_NEAR(radians::difference(3, -3), mathr::twoPi - 6, 1e-6);
}

TEST(Mathr, CircularLerpTakesTheShortWayInAnyRange) {
    // From 0.9 the short way to 0.1 leads up across the end of the range, 0.2 in all, so halfway
    // is 1.
    EXPECT_NEAR(mathr::circularLerp(0.5f, 0.9f, 0.1f, 0, 1), 1, 1e-6);
    // The result is not wrapped back: 170 plus the short way of 20 is 190, not -170.
    EXPECT_EQ(mathr::circularLerp(1, 170, -170, -180, 180), 190);
    EXPECT_EQ(mathr::circularLerp(1, -170, 170, -180, 180), -190);
}

TEST(Mathr, InverseLerpsFollowTheirDirectionAndGiveFromForAnEmptyRange) {
    EXPECT_EQ(mathr::inverseLerpClamped(-1, 4, 0), 1);
    // The range runs downwards from 4 to 0, so 3 is a quarter of the way.
    EXPECT_EQ(mathr::inverseLerpClamped(3, 4, 0), 0.25f);
    // An empty range returns its start, 2, which is not a fraction between 0 and 1.
    EXPECT_EQ(mathr::inverseLerpClamped(3, 2, 2), 2);
    EXPECT_EQ(mathr::interpolateClamped(15, 10, 20, 100, 200), 150);
}

TEST(Mathr, SeekReportsAnExactLandingOneCallLate) {
    float value = 5;
    // A full step of 1 lands exactly on 6 but is not reported until the next call. A step that
    // would pass the target, as from 6 to 5.5, stops there and reports it at once.
    EXPECT_FALSE(mathr::seekLinearInPlace(value, 6, 1));
    EXPECT_EQ(value, 6);
    EXPECT_TRUE(mathr::seekLinearInPlace(value, 6, 1));
    EXPECT_TRUE(mathr::seekLinearInPlace(value, 5.5f, 1));
    EXPECT_EQ(value, 5.5f);
}

TEST(Mathr, TrigonometryTracksTheTrueFunctions) {
    // Covers more than three turns, so the reduction to one turn is tested as well. ASSERT stops
    // at the first bad angle instead of reporting hundreds.
    for (float angle = -10; angle < 10; angle += 0.013f) {
        const float sine = std::sin(angle);
        const float cosine = std::cos(angle);
        ASSERT_NEAR(mathr::sin(angle), sine, 2e-6) << angle;
        ASSERT_NEAR(mathr::cos(angle), cosine, 2e-6) << angle;
        ASSERT_NEAR(mathr::asin(sine), std::asin(sine), 1e-4) << angle;
        ASSERT_NEAR(mathr::acos(cosine), std::acos(cosine), 1e-4) << angle;
        // The factor of 3 shows that the length of the vector does not matter.
        ASSERT_NEAR(radians::toRadians(3 * sine, 3 * cosine), std::atan2(sine, cosine), 1e-5) << angle;
    }
}

TEST(Mathr, TrigonometryStaysFiniteAtItsEdges) {
    // Just above 1 as a float, as rounding errors produce it; the true function would return NaN.
    EXPECT_EQ(mathr::acos(1.0000001f), 0);
    EXPECT_EQ(mathr::asin(-1.0000001f), -mathr::halfPi);
    EXPECT_EQ(mathr::atan2(0, 0), 0);
    // A subnormal length, too small to be safely divided by.
    EXPECT_EQ(mathr::atan2(0, 1e-44f), 0);
    EXPECT_LE(std::abs(mathr::sin(-1e20f)), 1);
}

}  // namespace
}  // namespace quern
