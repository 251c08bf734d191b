/*
 * Tests the flat shapes: boxes, circles, small matrices, quadrilaterals and the triangulator.
 * Boxes are written as left, bottom, right, top. Distances turn negative inside a shape or on
 * overlap, and collide returns such a distance with a normal and, when apart, the nearest points.
 * Several cases fix which answer wins in a tie or where no direction exists, so callers can rely
 * on it.
 */
#include <algorithm>

#include "engine/math/random.h"
#include "quern/geometry/circle2.h"
#include "quern/geometry/matrix2.h"
#include "quern/geometry/quadrilateral.h"
#include "quern/geometry/triangulator2.h"
#include "tests/quern/geometry/near.h"

namespace quern {
namespace {

using enum rectangleAnchor2;

TEST(Aabb2, MeasuresPoints) {
    const aabb2 box(0, 0, 2, 2);
    // Points up to about 0.00001 outside still count as contained.
    EXPECT_TRUE(box.contains(-0.000009f, 1));
    EXPECT_FALSE(box.contains(-0.00002f, 1));
    EXPECT_FLOAT_EQ(box.getDistance({5, 6}), 5);
    EXPECT_FLOAT_EQ(box.getDistance({0.5f, 1}), -0.5f);
    // The centre is equally far from all four edges, and the right one wins.
    EXPECT_EQ(box.clampNearestEdge({1, 1}), Vector2(2, 1));
    EXPECT_EQ(box.edgeDistanceVector({0.5f, 1.8f}), Vector2(0, 0.2f));
    EXPECT_EQ(box.getOutsideAnchor({3, 1}), right);
    EXPECT_EQ(box.getOutsideAnchor({-1, 3}), topLeft);
    // The two limits are shares of the box's size. The point (1, 1.9) lies at 0.5 across, between
    // them, and at 0.95 up, beyond them, which gives top.
    EXPECT_EQ(box.getEdgeAnchor({0.2f, 0.2f}, 0.4f, 0.6f), bottomLeft);
    EXPECT_EQ(box.getEdgeAnchor({1, 1.9f}, 0.4f, 0.6f), top);
    EXPECT_EQ(box.getEdgeAnchor({1, 1}, 0.4f, 0.6f), none);
}

TEST(Aabb2, ResizingMovesTheAnchoredSide) {
    // The named side moves and the opposite one stays: bottomLeft keeps the corner (4, 4), and top
    // keeps y = 0 while the width shrinks around the middle. centerX changes only the width, so
    // the height stays 4 although 2 is asked for.
    const std::pair<rectangleAnchor2, aabb2> cases[] = {{bottomLeft, {2, 2, 4, 4}},
                                                        {top, {1, 0, 3, 2}},
                                                        {right, {0, 1, 2, 3}},
                                                        {center, {1, 1, 3, 3}},
                                                        {centerX, {1, 0, 3, 4}}};
    for (const auto& [anchor, expected] : cases) {
        aabb2 box(0, 0, 4, 4);
        box.resizeToAnchor(2, 2, anchor);
        EXPECT_EQ(box, expected) << box.ToString();
    }
}

TEST(Aabb2, CoversFromInsideOutAndMovesByAnEdge) {
    // The starting value is inside out, so the first point covered becomes the whole box instead
    // of being joined to the origin.
    aabb2 box = aabb2::expandReadyValue;
    box.cover(Vector2(1, 2));
    EXPECT_EQ(box, aabb2(1, 2, 1, 2));
    box.cover(circle2::unitOne);
    // The box is now (-1, -1, 1, 2), 2 wide and 3 high. Its top centre goes to (10, 10) and the
    // size is kept, giving 9 to 11 and 7 to 10.
    box.setTop({10, 10});
    EXPECT_EQ(box, aabb2(9, 7, 11, 10));
}

TEST(Aabb2, CollidesAlongTheAxisOfLeastOverlap) {
    // The overlap is 0.5 across and 2 up, so the boxes are parted sideways, with the normal
    // pushing the first to the left.
    const separation2 corners = aabb2(0, 0, 2, 2).collide(aabb2(1.5f, 0, 4, 2));
    EXPECT_FLOAT_EQ(corners.distance, -0.5f);
    EXPECT_EQ(corners.normal, Vector2::left());

    const separation2 centres = aabb2::collide({4, 3}, {1, 1}, {0, 0}, {1, 2.5f});
    EXPECT_FLOAT_EQ(centres.distance, 2);
    EXPECT_EQ(centres.pointA, Vector2(3, 2.5f));
    EXPECT_EQ(centres.pointB, Vector2(1, 2.5f));

    aabb2 overlap;
    // Boxes that share only an edge intersect, with an overlap of no width.
    EXPECT_TRUE(aabb2(0, 0, 1, 1).intersectsArea({1, 0, 2, 1}, overlap));
    EXPECT_EQ(overlap, aabb2(1, 0, 1, 1));
}

TEST(Circle2, MeasuresAndCollides) {
    const circle2 circle({3, 0}, 2);
    EXPECT_TRUE(circle.intersects(circle2::unitOne));
    EXPECT_EQ(circle.distance(Vector2(3, 1)), 0);
    // The offset moves the circle, not the box: the centre goes to x = 7, and 7 - 2 - 1 = 4.
    EXPECT_EQ(circle.distance(aabb2(0, 0, 1, 1), {4, 0}), 4);

    const separation2 apart = circle2::collide({5, 0}, 1, {0, 0}, 2);
    EXPECT_EQ(apart.distance, 2);
    // Unlike the box version above, pointA is on the second shape: the first circle's own edge
    // would be at x = 4.
    EXPECT_EQ(apart.pointA, Vector2(2, 0));
    // Circles with the same centre have no direction between them, so right is the fallback.
    EXPECT_EQ(circle2::collide({1, 1}, 1, {1, 1}, 2).normal, Vector2::right());
    EXPECT_EQ(circle2::collideRect(aabb2(4, 4), {0, 5}, 1).normal, Vector2::down());
    EXPECT_EQ(circle2::collideRect(aabb2(4, 4), {0, 0}, 1).distance, -1);
}

// For an argument of 2 the farthest of 1000 points lies between 0.979 and 1.001, so the argument
// acts as a diameter. The seed makes the draws repeatable.
TEST(Circle2, RandomPointsFillHalfTheRadius) {
    engine::Random::seed(1);
    for (const auto draw : {circle2::randomPointInCircle, circle2::randomPointInCircle_uniform}) {
        float farthest = 0;
        for (int i = 0; i < 1000; ++i) farthest = std::max(farthest, draw(2).length());
        EXPECT_NEAR(farthest, 0.99f, 0.011f);
    }
}

TEST(Matrix2, MultipliesAndInverts) {
    const matrix2x2 matrix({1, 2}, {3, 5});
    EXPECT_EQ((matrix * matrix.inverse()) * Vector2(7, 9), Vector2(7, 9));
    // The matrix made from 0 is not the identity: (-2, 1) is (1, 2) turned a quarter
    // counterclockwise.
    EXPECT_TRUE(near((matrix * matrix2x2(0.0f)) * Vector2::right(), -2, 1));
    // The determinant is only about 0.000001, which already counts as singular.
    EXPECT_THROW(matrix2x2({1, 2}, {2, 4.000001f}).inverse(), std::domain_error);
    EXPECT_TRUE(near(matrix2x3::create_row({5, 5}, engine::pi / 2).mulPoint_row({0, 1}), 5, 6));
}

TEST(Quadrilateral, MapsBothWaysForEveryKindOfShape) {
    const Vector2 shapes[][4] = {
        {{0, 0}, {2, 0}, {2, 1}, {0, 1}},                          // A rectangle.
        {{0, 0}, {0, 2}, {-1, 2}, {-1, 0}},                        // The same on its side.
        {{0.1f, 0.2f}, {1.4f, 0.5f}, {1.7f, 1.6f}, {0.4f, 1.3f}},  // A parallelogram but for rounding.
        {{0, 0}, {4, 0}, {3, 2}, {1, 2}},                          // A trapezoid.
        {{0, 0}, {1, 2}, {3, 3}, {4, 0}},                          // Clockwise.
    };
    for (const auto& q : shapes) {
        quadrilateral shape;
        shape.create(q[0], q[1], q[2], q[3]);
        // The corners run (0, 0), (1, 0), (1, 1), (0, 1) in unit coordinates, so (1, 0) is the
        // second.
        EXPECT_TRUE(near(shape.interpolate({1, 0}), q[1]));

        Vector2 unit;
        shape.xToL(shape.interpolate({0.25f, 0.6f}), unit.x, unit.y);
        EXPECT_TRUE(near(unit, 0.25f, 0.6f));
        EXPECT_TRUE(shape.isInsideQuad(shape.interpolate({0.9f, 0.1f})));
        EXPECT_FALSE(shape.isInsideQuad({5, 1}));
    }
}

TEST(Triangulator2, GivesClockwiseTriangles) {
    // Indices point into the outline as given, whichever way it runs: the first square is
    // counterclockwise and its indices come out reversed. Points on one line, or none, give no
    // triangles.
    const std::pair<std::vector<Vector2>, std::vector<int>> cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {3, 2, 1, 1, 0, 3}},
        {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}, {0, 1, 2, 2, 3, 0}},
        {{{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}, {3, 1, 0, 0, 4, 3, 3, 2, 1}},
        {{{0, 0}, {1, 1}, {2, 2}}, {}},
        {{}, {}},
    };
    for (const auto& [outline, indices] : cases) EXPECT_EQ(triangulator2(outline).Triangulate(), indices);
}

}  // namespace
}  // namespace quern
