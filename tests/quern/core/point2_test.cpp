/*
 * Pins the integer grid helpers: points and their directions, cells within a radius, rectangles,
 * anchors, line segments and a line stepper. The expected values mostly sit on ties, borders and
 * negative numbers, where rounding and comparison rules show. North and up mean growing y
 * throughout. Rectangles build on the float conversion of points, so a change to that conversion
 * moves their corners too.
 */
#include "quern/core/point2.h"

#include <gmock/gmock.h>

#include "quern/core/array.h"
#include "quern/core/horizontal_line2.h"
#include "quern/core/line_stepper2.h"
#include "quern/core/point_rect2.h"
#include "quern/core/ray_segment2.h"
#include "quern/core/rectangle_anchor2.h"

namespace quern {
namespace {

// The array starts as a buffer of 64 cells, and pointsInCircle narrows it to the cells found, so
// the copy holds no unused entries.
std::vector<point2> ring(float fromRadius, float toRadius) {
    auto points = array<point2>::create(64);
    point2::pointsInCircle(fromRadius, toRadius, points);
    return {points.begin(), points.end()};
}

TEST(Point2, FloorsFloatsAndSurvivesZeroDivisors) {
    // A negative whole float lands one cell lower, -2.0 on -3, while 0.2 goes to 0.
    EXPECT_EQ(point2(-2.0f, 0.2f), point2(-3, 0));
    EXPECT_EQ(point2(3, 4) * 0.5f, point2(1, 2));
    EXPECT_EQ(point2(7, -7) / 2, point2(3, -3));
    // Dividing by a zero component gives zero on that axis alone, and a remainder by zero leaves
    // the point as it was.
    EXPECT_EQ(point2(7, 7) / point2(0, 2), point2(0, 3));
    EXPECT_EQ(point2(7, -7) % 0, point2(7, -7));
    EXPECT_EQ(point2(1, 1).CompareTo({-2, 0}), 0);
}

TEST(Point2, NearestNeighbourFollowsTheLargerOffset) {
    // Offsets are measured from the cell's middle at 0.5. So 0.9 and 0.5 mean 0.4 to the east and
    // nothing vertically, and 0.4 and 0.1 lie mostly south. An equal offset on both axes goes to
    // the vertical one, and the 8-way form counts a zero offset as negative.
    EXPECT_EQ(point2::nearest4WayNeighbor({0, 0}, 0.9f, 0.5f), point2::east);
    EXPECT_EQ(point2::nearest4WayNeighbor({0, 0}, 0.4f, 0.1f), point2::south);
    EXPECT_EQ(point2::nearest4WayNeighbor({0, 0}, 0.75f, 0.75f), point2::north);
    EXPECT_EQ(point2::nearest8WayNeighbor({0, 0}, 0.9f, 0.5f), point2(1, -1));
}

TEST(Point2, Directions) {
    EXPECT_EQ(point2::cardinalDirection(0.1f, 0.95f), point2::north);
    // This direction lies only about 18 degrees off west and still counts as diagonal; equal
    // sectors would reach 22.5 degrees to each side.
    EXPECT_EQ(point2::cardinalDirection(-0.9f, -0.3f), point2(-1, -1));
    EXPECT_EQ(point2::cardinalDirection(0, 0), point2::east);
    EXPECT_EQ(point2::cardinalDirectionToIndexFlag({-1, 1}), 1 << 6);

    point2 walker;
    // One call moves along one axis only, and x goes first when both are equally far.
    EXPECT_TRUE(walker.singleStepTo({1, 1}));
    EXPECT_EQ(walker, point2::east);
}

TEST(Point2, DiscsAndRingsComeRowByRow) {
    using cells = std::vector<point2>;
    EXPECT_EQ(ring(0, 1), (cells{{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}}));
    // A tiny radius still holds the centre cell, but an outer radius of zero holds nothing.
    EXPECT_EQ(ring(0, 0.3f), cells{point2::zero});
    EXPECT_EQ(ring(0, 0), cells{});
    // Cells exactly at the inner radius are left out: those at distance 1 are missing, and the
    // diagonals at about 1.41 remain.
    EXPECT_EQ(ring(1, 1.5f), (cells{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}));
    // Radius 10 covers about 300 cells, more than the buffer of 64 can take.
    EXPECT_THROW(ring(0, 10), std::out_of_range);
}

TEST(PointRect2, NegativeSidesDifferBetweenIntsAndFloats) {
    // With integers a negative height collapses to zero instead of reaching down from y 3.
    EXPECT_EQ(pointRect2(2, 3, 0, -4).ToString(), "{{x:2 y:3} {x:2 y:3}}");

    // With floats each number is turned into an integer first and the sides are then sorted. The
    // width -2.0 becomes -3, so x runs from 2 - 3 = -1 up to 2.
    pointRect2 rect(2.5f, 3.5f, -2.0f, 1.0f);
    EXPECT_EQ(rect.ToString(), "{{x:-1 y:3} {x:2 y:4}}");
    EXPECT_TRUE(rect.contains(rect.max));

    pointRect2::clampInRegion(rect, {0, 0}, {9, 3});
    EXPECT_EQ(rect, pointRect2(0, 3, 2, 0));
}

TEST(RectangleAnchor2, FlipsPlacesAndLocates) {
    using enum rectangleAnchor2;
    using namespace rectangleAnchorHelper2;
    EXPECT_EQ(getFlipped(bottomLeft), topRight);
    EXPECT_EQ(getFlipped(center), center);
    EXPECT_EQ(getFlipped(horizontalSpanTop), horizontalSpanBottom);
    // The point lies left of and above the rectangle. A point on the border, as in the next case,
    // still counts as inside and gives center.
    EXPECT_EQ(getOutsideAnchor(-1, 9, 0, 0, 4, 4), topLeft);
    EXPECT_EQ(getOutsideAnchor(4, 0, 0, 0, 4, 4), center);
    EXPECT_EQ(getOffsetY(bottomRight, 3), -3);

    const auto edges = [](rectangleAnchor2 anchor) {
        std::array<float, 4> found{};
        // The anchor says which part of the 4 by 2 rectangle sits on (10, 10), and the results
        // come as min x, max x, min y, max y. For topLeft the rectangle reaches right to 14 and
        // down to 8; a span is simply centred.
        getRectMinMax(anchor, 10, 10, 4, 2, found[0], found[1], found[2], found[3]);
        return found;
    };
    EXPECT_THAT(edges(topLeft), testing::ElementsAre(10, 14, 8, 10));
    EXPECT_THAT(edges(right), testing::ElementsAre(6, 10, 9, 11));
    EXPECT_THAT(edges(verticalSpanLeft), testing::ElementsAre(8, 12, 9, 11));
}

TEST(Lines2, RunsSegmentsAndSteppers) {
    EXPECT_EQ(horizontalLine2::sortDescending({5, 1, 3}, {5, 0, 9}), 1);
    // The first number outranks the others: 4 against 5 gives -1 although 7 and 8 are larger than
    // the zeros.
    EXPECT_EQ(horizontalLine2::sortDescending({4, 7, 8}, {5, 0, 0}), -1);

    const raySegment2 segment{{2, 2}, stepDirection2::southWest, 3};
    EXPECT_EQ(segment.min(), point2(-1, -1));
    EXPECT_FALSE(segment.isAxisAligned());
    // Equality looks at origin and direction but not at length, so 3 and 8 compare equal.
    EXPECT_TRUE(segment.Equals({{2, 2}, stepDirection2::southWest, 8}));

    lineStepper2 stepper;
    // The line is vertical, yet the x direction becomes -1 and not 0. The error term starts at
    // half the longer distance, (7.2 - 0.5) / 2 = 3.35, and the start cell drops the fraction,
    // taking -1.5 to -1.
    stepper.initializeLine(-1.5f, 0.5f, -1.5f, 7.2f);
    EXPECT_TRUE(stepper.isSteep);
    EXPECT_EQ(stepper.maxLineSteps, 6);
    EXPECT_EQ(stepper.position, point2(-1, 0));
    EXPECT_EQ(stepper.direction, point2(-1, 1));
    EXPECT_FLOAT_EQ(stepper.error, 3.35f);
}

}  // namespace
}  // namespace quern
