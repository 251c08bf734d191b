/*
 * Pins down the angle conventions of radians2 and arc: headings start at up and grow clockwise,
 * and an arc is a middle angle with an equal extent to both sides.
 */
#include "quern/geometry/arc.h"
#include "quern/geometry/radians2.h"
#include "tests/quern/geometry/near.h"

namespace quern {
namespace {

using engine::pi;

TEST(Radians2, ZeroIsUpAndPositiveIsClockwise) {
    EXPECT_NEAR(radians2::toRadians({1, 0}), pi / 2, 1e-4f);
    EXPECT_NEAR(radians2::toRadians({0, -3}), pi, 1e-4f);
    EXPECT_TRUE(near(radians2::toVectorDegrees(-90), -1, 0));
    EXPECT_TRUE(near(radians2::rotated({0, 2}, pi / 2), 2, 0));
    EXPECT_TRUE(near(radians2::eulerDegreesZ(90) * Vector3::up(), 1, 0));
    EXPECT_TRUE(near(radians2::euler(0, 90, 0) * Vector3::right(), 0, 1));
}

TEST(Radians2, AnglesBetweenDirectionsFollowTheCrossProduct) {
    // The sign is opposite to that of headings: a clockwise turn from up to right gives minus a
    // quarter.
    EXPECT_NEAR(radians2::angleDifference({0, 2}, {1, 0}), -pi / 2, 1e-3f);
    EXPECT_NEAR(radians2::angle({1.000004f, 0}, {1.000004f, 0}), 0, 1e-3f);
}

TEST(Arc, RunsClockwiseFromItsStart) {
    arc range;
    range.SetAnglesDegrees(0, -90);
    EXPECT_NEAR(range.getAngleDegrees(), 45, 1e-3f);
    EXPECT_NEAR(range.ExtentDegrees(), 45, 1e-3f);
    EXPECT_NEAR(range.ClampDegrees(120), 90, 1e-3f);
    // The share is not clamped: from 0, twice the 90 degree span gives 180.
    EXPECT_NEAR(range.GetRadians(2), pi, 1e-4f);
    // 3.5 is 2.5 past the end at 1, but as 3.5 - 2 pi = -2.78 only 1.78 before the start.
    EXPECT_EQ(arc(0, 1).ClampRelative(3.5f), -1);
    EXPECT_EQ(arc(4, 1), arc(-2.2831855f, 1));
    EXPECT_EQ(arc(0, 0.2f).CompareTo(arc(0, 0.3f)), 1);
}

TEST(Arc, WorksAcrossStraightDown) {
    const arc down(pi, 0.5f);
    EXPECT_TRUE(near(down.GetNormal(0.5f), 0, -1));
    EXPECT_NEAR(down.GetRadians(1), down.EndAngle(), 1e-5f);
    EXPECT_TRUE(down.InRange(-3));
    EXPECT_NEAR(down.Clamp(-3), -3, 1e-5f);
    EXPECT_NEAR(down.Clamp(-2), down.EndAngle(), 1e-5f);
}

}  // namespace
}  // namespace quern
