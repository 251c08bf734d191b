/*
 * Compares the easing curves with fixed sample values and checks what happens at and beyond their
 * ends. The ordinary curves go through easeMath::animate, which picks the curve by easeType and
 * maps it onto the given range; the punch curves are tested apart because they return an offset
 * and not a position in the range.
 */
#include "quern/core/ease_math.h"

#include <gtest/gtest.h>

#include "quern/core/enum_extensions.h"

namespace quern {
namespace {

using enum easeType;

TEST(EaseMath, EveryCurveHasItsShape) {
    // Two samples tell a curve from its mirror image. An inverted curve runs backwards in time, so
    // its two values are those of the plain curve swapped.
    const struct {
        easeType type;
        float atQuarter, atThreeQuarters;
    } curves[] = {
        {quadIn, 0.06250f, 0.56250f},     {quadOut, 0.43750f, 0.93750f},
        {quadInOut, 0.12500f, 0.87500f},  {cubicIn, 0.01562f, 0.42188f},
        {cubicOut, 0.57812f, 0.98438f},   {cubicInOut, 0.06250f, 0.93750f},
        {quartIn, 0.00391f, 0.31641f},    {quartOut, 0.68359f, 0.99609f},
        {quartInOut, 0.03125f, 0.96875f}, {quintIn, 0.00098f, 0.23730f},
        {quintOut, 0.76270f, 0.99902f},   {quintInOut, 0.01562f, 0.98438f},
        {sineIn, 0.07612f, 0.61732f},     {sineOut, 0.38268f, 0.92388f},
        {sineInOut, 0.14645f, 0.85355f},  {expoIn, 0.00552f, 0.17678f},
        {expoOut, 0.82322f, 0.99448f},    {expoInOut, 0.01562f, 0.98438f},
        {circIn, 0.03175f, 0.33856f},     {circOut, 0.66144f, 0.96825f},
        {circInOut, 0.06699f, 0.93301f},  {backIn, -0.06414f, 0.18259f},
        {backOut, 0.81741f, 1.06414f},    {backInOut, -0.09968f, 1.09968f},
        {spring, 0.66334f, 0.98635f},     {springInverted, 0.98635f, 0.66334f},
        {bounce, 0.47266f, 0.97266f},     {bounceInverted, 0.97266f, 0.47266f},
        {elastic, 0.91161f, 1.00552f},    {elasticInverted, 1.00552f, 0.91161f},
        {linear, 0.25000f, 0.75000f},
    };
    for (const auto& [type, atQuarter, atThreeQuarters] : curves) {
        SCOPED_TRACE(enumExtensions::toString(type));
        // The range 10 to 12 would reveal a curve that ignores its start or its span: quadIn at a
        // quarter must give 10 + 2 * 0.0625 = 10.125.
        EXPECT_NEAR(easeMath::animate(type, 0.25f, 10, 12), 10 + 2 * atQuarter, 1e-4);
        EXPECT_NEAR(easeMath::animate(type, 0.75f, 10, 12), 10 + 2 * atThreeQuarters, 1e-4);
    }
}

TEST(EaseMath, PunchIsAnOffsetAroundZero) {
    EXPECT_NEAR(easeMath::animate(punch, 0.5f, 10, 12), -0.054f, 1e-3);
    // The start of 10 plays no part; what counts is the distance of 2. Inverted at 0.75 is the
    // plain punch at 0.25.
    EXPECT_EQ(easeMath::animate(punchInverted, 0.75f, 10, 12), easeMath::punch(0.25f, 2));
    EXPECT_EQ(easeMath::punch(0, 2), 0);
    EXPECT_EQ(easeMath::punch(1, 2), 0);
}

TEST(EaseMath, EndsAreExactAndGuarded) {
    // Compared exactly, so that an animation leaves no remainder at its target.
    EXPECT_EQ(easeMath::elastic(0, 3, 7), 3);
    EXPECT_EQ(easeMath::elastic(1, 3, 7), 7);
    // Slightly past the end, the circle's square root would get a negative number and yield NaN.
    EXPECT_EQ(easeMath::circIn(1.000005f, 0, 1), 1);
    EXPECT_EQ(easeMath::spring(1.5f, 0, 1), 1);
    EXPECT_NEAR(easeMath::bounce(1, 0, 1), 1, 1e-6);
    // This lies on the second arc: 7.5625 * (0.5 - 1.5 / 2.75)² + 0.75.
    EXPECT_NEAR(easeMath::bounce(0.5f, 0, 1), 0.765625f, 1e-6);
    // An unknown type falls back to linear, a quarter of the way from 0 to 8.
    EXPECT_EQ(easeMath::animate(static_cast<easeType>(200), 0.25f, 0, 8), 2);
}

}  // namespace
}  // namespace quern
