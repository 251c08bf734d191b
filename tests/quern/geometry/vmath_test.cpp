/*
 * Checks the vector helpers: cell corners, snapping, projection, interpolation, curves, ellipse
 * outlines, quaternion powers and packed point arrays. The expected values fix what the signatures
 * leave open, such as which inputs are clamped, how ties are settled and how many points an
 * outline holds. Some helpers work in place on shared arrays, so in those tests the order of calls
 * matters.
 */
#include "quern/geometry/vmath.h"

#include <cmath>

#include "quern/geometry/vector_extensions.h"
#include "tests/quern/geometry/near.h"

namespace quern {
namespace {

TEST(Vmath, FindsThePointsOfACell) {
    using enum rectangleAnchor2;
    // Cells are found by rounding down, so -0.5 belongs to cell -1 and not 0.
    EXPECT_EQ(vmath::point(Vector2(-0.5f, 2.7f)), point2(-1, 2));
    EXPECT_EQ(vmath::vertex({2, 5}, topRight), Vector2(3, 6));
    EXPECT_EQ(vmath::vertex({2, 5}, horizontalSpanTop), Vector2(2.5f, 5.5f));
    EXPECT_EQ(vmath::vertex({2, 5}, left, 0.1f), Vector2(2.1f, 5.5f));
    // Only the sign of the direction counts: -3 picks the left edge just as -1 would, moved
    // inwards by 0.2.
    EXPECT_EQ(vmath::vertex({0, 0}, point2(-3, 0), 0.2f), Vector2(0.2f, 0.5f));
    EXPECT_EQ(vmath::allVertices({0, 0}, {0.1f, 0.2f})[1], Vector2(0.5f, 0.8f));
    EXPECT_EQ(vmath::nearestEdge({0, 0}, {0.5f, 0.5f}), Vector2(0.5f, 0));
    EXPECT_EQ(vmath::nearestEdge({0, 0}, {0.1f, 0.4f}), Vector2(0, 0.4f));
}

TEST(Vmath, SnapsToTheNearestWholeNumber) {
    EXPECT_EQ(vmath::snapped(Vector3(1, 0, -0.5f)), Vector3(1, 0, -1));
    EXPECT_EQ(VectorExtensions::snap(0.3f), 0);
}

TEST(Vmath, ShortensAndProjects) {
    // The vector is 5 long, so it is scaled by 2 / 5. A vector shorter than the limit is left
    // alone.
    EXPECT_EQ(vmath::truncate({3, 4}, 2), Vector2(1.2f, 1.6f));
    EXPECT_EQ(vmath::truncate({3, 4}, 10), Vector2(3, 4));
    // An axis this short is treated as having no direction, and the projection is zero.
    EXPECT_EQ(vmath::project(Vector2(1, 1), Vector2(0.001f, 0.001f)), Vector2());
    const Vector2 points[] = {{1, 0}, {3, 0}, {-2, 0}};
    // The result holds the smallest and largest position along the axis. The axis is normalized
    // first, or its length of 2 would scale them.
    EXPECT_EQ(vmath::projectToAxis(points, {2, 0}), Vector2(-2, 3));
}

TEST(Vmath, Interpolates) {
    // A single share is clamped to 1, but a share per axis is not: 1.5 of 2 gives 3.
    EXPECT_EQ(vmath::lerp2(1.5f, {0, 0}, {2, 2}), Vector2(2, 2));
    EXPECT_EQ(vmath::lerp2(Vector2(1.5f, 0.5f), {0, 0}, {2, 2}), Vector2(3, 1));
    EXPECT_TRUE(near(vmath::slerp(0.5f, {0, 1}, {1, 0}), 0.7071f, 0.7071f));
    // The short way from 3 to -3 crosses the half turn, which may come out as pi or -pi.
    EXPECT_NEAR(std::abs(vmath::curveAngle(3.0f, -3.0f, 0.5f)), engine::pi, 1e-3f);
    // The point is clamped to (0, 1) first, which picks the second value, the corner at low x and
    // high y.
    EXPECT_EQ(vmath::biLerp({-5, 9}, {0, 0}, {1, 1}, 1, 2, 3, 4, 0, 10), 2);
    EXPECT_EQ(vmath::scissor({10, 10}, {20, 30}, {0.5f, 0, 0.5f, 0.5f}), aabb2(15, 10, 20, 20));

    Vector2 position;
    // Each axis moves by at most 1.5 on its own, so y arrives before x. The result is true only
    // once both have.
    EXPECT_FALSE(vmath::seekLinear2InPlace(position, {2, 1}, 1.5f));
    EXPECT_EQ(position, Vector2(1.5f, 1));
    EXPECT_TRUE(vmath::seekLinear2InPlace(position, {2, 1}, 1.5f));
}

TEST(Vmath, BothFormsOfTheCubicCurveAgree) {
    const Vector2 a{0, 0}, b{0, 1}, c{2, 3}, d{4, 0};
    float heading = 0;
    EXPECT_EQ(vmath::quadtraticBezierCurve(a, b, c, d, 0.3f, heading), vmath::cubicBezierCurve(a, b, c, d, 0.3f));
    vmath::quadraticBezierCurve(a, b, c, 0, heading);
    EXPECT_NEAR(heading, engine::pi, 1e-4f);
    EXPECT_EQ(vmath::catmullRom(a, b, c, d, 1), c);
}

TEST(Vmath, EllipseOutlinesRepeatTheirFirstTwoPoints) {
    // The count includes the two repeated points, so 6 gives four distinct ones, clockwise from
    // the top. A count of -2 still yields 3 points, and -3 none.
    const std::vector<Vector2> ring = vmath::calculateElipsePoints2({1, 2}, 6, 0);
    const Vector2 expected[] = {{0, 2}, {1, 0}, {0, -2}, {-1, 0}, {0, 2}, {1, 0}};
    ASSERT_EQ(ring.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(near(ring[i], expected[i])) << i;
    EXPECT_EQ(vmath::calculateElipsePoints2({1, 2}, -2, 0).size(), 3u);
    EXPECT_TRUE(vmath::calculateElipsePoints2({1, 2}, -3, 0).empty());
}

TEST(Vmath, EllipseBandsAndSlicesStayInTheirRoom) {
    // The band reaches half its width to both sides of radius 2, and inner and outer points
    // alternate: index 2 is inner at 90 degrees, index 5 outer at 180.
    const std::vector<Vector2> band = vmath::calculateElipsePoints2({2, 2}, 3, 0, 1, 180);
    EXPECT_TRUE(near(band.at(2), 1.5f, 0));
    EXPECT_TRUE(near(band.at(5), 0, -2.5f));

    const elipseSlice2 slices[] = {{{1, 1}, 4, 0, 90}, {{1, 1}, 5, 90, 90}};
    std::vector<Vector2> points(11);
    // Writing starts at index 2 and the next free index is returned: 2 + 4 + 5 = 11. The second
    // slice therefore begins at 6, and starting at 3 would need 12 places.
    EXPECT_EQ(vmath::calculateElipsePoints2(slices, points, 2), 11);
    EXPECT_TRUE(near(points[6], 1, 0));
    EXPECT_THROW(vmath::calculateElipsePoints2(slices, points, 3), std::out_of_range);
}

TEST(VectorExtensions, PowersScaleTheTurn) {
    const Quaternion quarter = VectorExtensions::fromTo(Vector3::right(), Vector3::up());
    EXPECT_TRUE(near(VectorExtensions::pow(quarter, 2) * Vector3::right(), -1, 0));
    EXPECT_EQ(VectorExtensions::pow(quarter, 0), Quaternion());
    EXPECT_EQ(VectorExtensions::pow(Quaternion(), 3), Quaternion());
}

TEST(VectorExtensions, CentresAndPacksPoints) {
    // Seven numbers make three points; the odd one at the end is dropped.
    const sharedArray<Vector2> points = VectorExtensions::fromFloatArray2({0, 0, 2, 0, 4, 6, 99});
    EXPECT_EQ(VectorExtensions::getCenter(points, false), Vector2(2, 2));
    // With true the middle of the bounds is used, not the average: y is halfway between 0 and 6.
    // The points are shifted in place to (-2, -3), (0, -3) and (2, 3), and the add below moves
    // just the first two.
    EXPECT_EQ(VectorExtensions::centerVertices(points, true), Vector2(2, 3));
    VectorExtensions::add(points, 2, {10, 0});
    const sharedArray<float> packed = VectorExtensions::toFloatArray(points);
    EXPECT_EQ(std::vector(packed.begin(), packed.end()), (std::vector<float>{8, -3, 10, -3, 2, 3}));
    EXPECT_FALSE(VectorExtensions::rectsFromFloatArray({}));

    Vector2 single[] = {{3, 4}};
    // A single point is left where it is rather than moved to the origin.
    VectorExtensions::centerVertices(single, true);
    EXPECT_EQ(single[0], Vector2(3, 4));
}

}  // namespace
}  // namespace quern
