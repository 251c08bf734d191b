/*
 * Maps grid cells to positions and back, places anchor points on cells and boxes, and measures
 * points and circles against boxes. Cell (x, y) covers x to x + 1 and y to y + 1; vector,
 * vectorCenter and vectorTR give its low corner, middle and high corner, and much of the rest
 * builds on these three. Box functions take a low and a high corner and expect them in that order
 * on both axes. Cells use the same convention as rayStepper2, which finds its start and end cells
 * through point.
 */
#include "quern/geometry/vmath_cells.h"

#include "quern/core/fixed_point.h"
#include "quern/core/line_stepper2.h"
#include "quern/core/mathr.h"
#include "quern/geometry/vmath_vectors.h"

namespace quern::vmath {

Vector2 vector(point2 point) {
    return {point.x, point.y};
}

Vector3 vector(point3 point) {
    return {point.x, point.y, point.z};
}

Vector2 vectorCenter(point2 point) {
    return vector(point) + Vector2::one() * 0.5f;
}

Vector3 vectorCenter(point3 point) {
    return vector(point) + Vector3::one() * 0.5f;
}

Vector2 vectorTR(point2 point) {
    return vector(point) + Vector2::one();
}

// How fractions become cells is decided by point2's constructor. Code that compares cells with
// positions should convert through here so that both sides agree.
point2 point(Vector2 position) {
    return point2(position.x, position.y);
}

point3 point(Vector3 position) {
    return point3(position.x, position.y, position.z);
}

Vector2 vectorClamped(point2 point) {
    return vector(point2::normal(point));
}

Vector3 vectorClamped(point3 point) {
    return vector(point3::normal(point));
}

Vector2 vectorNormal(point2 point) {
    Vector2 normal;
    point2::vectorNormal(point, normal.x, normal.y);
    return normal;
}

Vector3 vectorNormal3D(point3 point) {
    return vectorClamped(point) * (point3::squaredMagnitude(point) >= 2 ? diagonal : 1.0f);
}

Vector2 float2(fvector2 vec) {
    return {fint::toFloat(vec.x), fint::toFloat(vec.y)};
}

fvector2 fixed2(Vector2 vec) {
    return fvector2(vec.x, vec.y);
}

Vector2 multiply(Vector2 vec, point2 scalar) {
    return scale(vec, vector(scalar));
}

point2 multiply(point2 vec, Vector2 scalar) {
    // The scaling happens in floats and only the product is converted, so 3 times 0.5 is 1.5
    // before it becomes a coordinate.
    return point(scale(vector(vec), scalar));
}

Vector2 clampInside(point2 point, Vector2 position, float inset) {
    const Vector2 margin{inset, inset};
    // An inset above 0.5 would put the lower limit above the upper one. For cell (2, 3) and inset
    // 0.1, x is held within 2.1 to 2.9.
    return clamp(position, vector(point) + margin, vectorTR(point) - margin);
}

point2 nearestNeighbor(point2 point, Vector2 position) {
    return point2::nearest4WayNeighbor(point, position.x, position.y);
}

point2 nearestDiagonalNeighbor(point2 point, Vector2 position) {
    return point2::nearest8WayNeighbor(point, position.x, position.y);
}

Vector2 nearestEdge(point2 point, Vector2 position) {
    // Not yet the answer: this pairs the nearer vertical edge with the nearer horizontal one, and
    // the smaller gap then picks between them.
    const Vector2 corner{mathr::closest(position.x, point.x, point.x + 1),
                         mathr::closest(position.y, point.y, point.y + 1)};
    const Vector2 gap = abs(position - corner);
    // In cell (2, 3), position (2.2, 3.4) has gaps 0.2 and 0.4 and so lands on the left edge at
    // (2, 3.4). Equal gaps go to the horizontal edge. The other coordinate is kept as it is, so
    // the position should lie inside the cell.
    return gap.x < gap.y ? Vector2{corner.x, position.y} : Vector2{position.x, corner.y};
}

Vector2 vertex(point2 point, rectangleAnchor2 anchor, float inset) {
    return vertex(point, anchor, Vector2{inset, inset});
}

Vector2 vertex(point2 point, rectangleAnchor2 anchor, Vector2 inset) {
    // The inset moves the corners but not the centre. In cell (2, 3) with inset 0.1, topLeft is
    // (2.1, 3.9) and left is (2.1, 3.5).
    return getAnchoredRelative(anchor, vector(point) + inset, vectorCenter(point), vectorTR(point) - inset);
}

Vector2 vertex(point2 point, point2 direction) {
    return vertex(point, rectangleAnchorHelper2::fromDirection(direction));
}

Vector2 vertex(point2 point, point2 direction, float inset) {
    // Only the sign of the direction counts, and an axis with 0 stays in the middle without an
    // inset. Cell (2, 3), direction (1, 0) and inset 0.1 give (2.9, 3.5).
    const auto along = [inset](float start, int side) {
        if (side == 0) return start + 0.5f;
        return side > 0 ? start + 1 - inset : start + inset;
    };
    const Vector2 corner = vector(point);
    return {along(corner.x, direction.x), along(corner.y, direction.y)};
}

std::array<Vector2, 4> vertices(point2 point, Vector2 inset) {
    using enum rectangleAnchor2;
    const auto at = [&](rectangleAnchor2 anchor) { return vertex(point, anchor, inset); };
    // The order is row by row from the top, not around the outline, so joining the points in
    // sequence doesn't trace the cell.
    return {at(topLeft), at(topRight), at(bottomLeft), at(bottomRight)};
}

std::array<Vector2, 8> allVertices(point2 point, Vector2 inset) {
    using enum rectangleAnchor2;
    const auto at = [&](rectangleAnchor2 anchor) { return vertex(point, anchor, inset); };
    // Also row by row from the top, with the centre left out.
    return {at(topLeft), at(top), at(topRight), at(left), at(right), at(bottomLeft), at(bottom), at(bottomRight)};
}

void initializeLine(lineStepper2& stepper, Vector2 a, Vector2 b) {
    stepper.initializeLine(a.x, a.y, b.x, b.y);
}

// The centre is passed in and not derived, so callers can keep it independent of the corners, as
// the inset vertex does. Anchors without a case of their own give the centre.
Vector2 getAnchoredRelative(rectangleAnchor2 anchor, Vector2 min, Vector2 center, Vector2 max) {
    switch (anchor) {
        case rectangleAnchor2::bottom: return {center.x, min.y};
        case rectangleAnchor2::left: return {min.x, center.y};
        case rectangleAnchor2::bottomLeft: return min;
        case rectangleAnchor2::right: return {max.x, center.y};
        case rectangleAnchor2::bottomRight: return {max.x, min.y};
        case rectangleAnchor2::top: return {center.x, max.y};
        case rectangleAnchor2::topLeft: return {min.x, max.y};
        case rectangleAnchor2::topRight: return max;
        default: return center;
    }
}

Vector2 getAnchoredRelative(rectangleAnchor2 anchor, Vector2 min, Vector2 max) {
    return {rectangleAnchorHelper2::getX(anchor, min.x, max.x), rectangleAnchorHelper2::getY(anchor, min.y, max.y)};
}

Vector2 getOffset(rectangleAnchor2 anchor, Vector2 amount) {
    return {rectangleAnchorHelper2::getOffsetX(anchor, amount.x), rectangleAnchorHelper2::getOffsetY(anchor, amount.y)};
}

rectangleAnchor2 getRectOutsideAnchor(Vector2 min, Vector2 max, Vector2 point) {
    return rectangleAnchorHelper2::getOutsideAnchor(point.x, point.y, min.x, min.y, max.x, max.y);
}

Vector2 rectClampPoint2(Vector2 position, Vector2 rectMin, Vector2 rectMax) {
    return clamp(position, rectMin, rectMax);
}

Vector2 rectClampPoint2(float x, float y, float minX, float minY, float maxX, float maxY) {
    return rectClampPoint2({x, y}, {minX, minY}, {maxX, maxY});
}

Vector3 rectClosestPoint3(Vector3 position, Vector3 rectMin, Vector3 rectMax) {
    return clamp(position, rectMin, rectMax);
}

float rectPointDistance2(Vector2 point, Vector2 rectMin, Vector2 rectMax) {
    // Per axis, how far the point lies beyond the box's side, negative when it is within.
    const Vector2 gap = abs(point - (rectMin + rectMax) * 0.5f) - (rectMax - rectMin) * 0.5f;
    // Only beyond both sides is a corner nearest. For a box from (0, 0) to (4, 2), point (7, 6)
    // has gaps (3, 4) and distance 5, while (5, 1) has (1, -1) and distance 1. At the middle (2,
    // 1), the gaps (-2, -1) give -1, the depth to the nearest side.
    return gap.x > 0 && gap.y > 0 ? mag(gap) : mathr::max(gap.x, gap.y);
}

float circleToRectDistanceSquared(Vector2 circleCenter, Vector2 min, Vector2 max) {
    // Clamping the centre to the box gives the nearest point of the box, so a centre inside yields
    // 0.
    return sqrmag(circleCenter - clamp(circleCenter, min, max));
}

// The radius must already be squared, which spares a square root. Touching counts as intersecting.
bool circleIntersectsRect(Vector2 circleCenter, float radiusSquared, Vector2 min, Vector2 max) {
    return radiusSquared >= circleToRectDistanceSquared(circleCenter, min, max);
}

aabb2 scissor(Vector2 min, Vector2 max, const Rect& fractions) {
    // Fractions run from 0 at min to 1 at max on each axis. For a box from (0, 0) to (10, 20),
    // fractions from (0.5, 0) to (1, 0.5) give (5, 0) to (10, 10).
    return {lerp2(fractions.min(), min, max), lerp2(fractions.max(), min, max)};
}

aabb2 scissor(float minX, float minY, float maxX, float maxY, const Rect& fractions) {
    return scissor({minX, minY}, {maxX, maxY}, fractions);
}

}  // namespace quern::vmath
