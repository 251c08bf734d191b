#pragma once

#include <array>

#include "quern/core/point2.h"
#include "quern/core/point3.h"
#include "quern/core/rectangle_anchor2.h"
#include "quern/geometry/aabb2.h"

namespace quern {
struct fvector2;
class lineStepper2;
}  // namespace quern

namespace quern::vmath {

/// Each component of a unit vector at 45 degrees.
inline constexpr float diagonal = 0.70710677f;

// Cells. The cell (x, y) covers x..x + 1 and y..y + 1.

/// The bottom left corner.
Vector2 vector(point2 point);
Vector3 vector(point3 point);
/// The centre.
Vector2 vectorCenter(point2 point);
Vector3 vectorCenter(point3 point);
/// The top right corner.
Vector2 vectorTR(point2 point);
/// The cell that holds a position. Negative whole numbers go one cell lower, as with mathr::floorInt.
point2 point(Vector2 position);
point3 point(Vector3 position);
/// The signs of a step as floats.
Vector2 vectorClamped(point2 point);
Vector3 vectorClamped(point3 point);
/// The unit direction of a straight or diagonal step.
Vector2 vectorNormal(point2 point);
/// The same in space. A step along all three axes is scaled like one along two.
Vector3 vectorNormal3D(point3 point);
/// Converts from and to fixed point.
Vector2 float2(fvector2 vec);
fvector2 fixed2(Vector2 vec);
/// The product by components, of the first argument's kind.
Vector2 multiply(Vector2 vec, point2 scalar);
point2 multiply(point2 vec, Vector2 scalar);

/// A position clamped into a cell, `inset` away from its edges.
Vector2 clampInside(point2 point, Vector2 position, float inset = 0);
/// The one of a cell's four, or eight, neighbours that is nearest a position.
point2 nearestNeighbor(point2 point, Vector2 position);
point2 nearestDiagonalNeighbor(point2 point, Vector2 position);
/// A position moved onto the cell's nearest edge; a tie goes to the horizontal one.
Vector2 nearestEdge(point2 point, Vector2 position);
/// A corner, the middle of an edge or the centre of a cell, moved inwards by `inset`.
Vector2 vertex(point2 point, rectangleAnchor2 anchor, float inset = 0);
Vector2 vertex(point2 point, rectangleAnchor2 anchor, Vector2 inset);
/// The same, chosen by the signs of a direction.
Vector2 vertex(point2 point, point2 direction);
Vector2 vertex(point2 point, point2 direction, float inset);
/// The corners of a cell: top left, top right, bottom left, bottom right.
std::array<Vector2, 4> vertices(point2 point, Vector2 inset = {});
/// Its corners and the middles of its edges, row by row from the top left.
std::array<Vector2, 8> allVertices(point2 point, Vector2 inset = {});
/// Sets a stepper up for the line from a to b.
void initializeLine(lineStepper2& stepper, Vector2 a, Vector2 b);

// Boxes given by their corners, and circles. Edges count as inside.

/// The corner or edge middle that an anchor names; `center` for any other anchor.
Vector2 getAnchoredRelative(rectangleAnchor2 anchor, Vector2 min, Vector2 center, Vector2 max);
/// The point of a box at an anchor, each axis taken by itself.
Vector2 getAnchoredRelative(rectangleAnchor2 anchor, Vector2 min, Vector2 max);
/// A step of `amount` towards an anchor's side on each axis.
Vector2 getOffset(rectangleAnchor2 anchor, Vector2 amount);
/// The side or corner beyond which a point lies; `center` inside.
rectangleAnchor2 getRectOutsideAnchor(Vector2 min, Vector2 max, Vector2 point);

constexpr bool pointInsideRect2(Vector2 position, Vector2 min, Vector2 max) {
    return position.x >= min.x && position.x <= max.x && position.y >= min.y && position.y <= max.y;
}
constexpr bool rectIntersectsRect2(Vector2 min1, Vector2 max1, Vector2 min2, Vector2 max2) {
    return !(min1.x > max2.x || max1.x < min2.x || max1.y < min2.y || min1.y > max2.y);
}
constexpr bool pointInsideCircle2(Vector2 position, Vector2 circlePosition, float circleRadius) {
    return (position - circlePosition).lengthSquared() <= circleRadius * circleRadius;
}

/// The point of a box that is nearest a position.
Vector2 rectClampPoint2(Vector2 position, Vector2 rectMin, Vector2 rectMax);
Vector2 rectClampPoint2(float x, float y, float minX, float minY, float maxX, float maxY);
Vector3 rectClosestPoint3(Vector3 position, Vector3 rectMin, Vector3 rectMax);
/// The distance from a box; negative inside.
float rectPointDistance2(Vector2 point, Vector2 rectMin, Vector2 rectMax);
/// The squared distance from a circle's centre to a box; 0 inside.
float circleToRectDistanceSquared(Vector2 circleCenter, Vector2 min, Vector2 max);
/// Whether a circle touches a box.
bool circleIntersectsRect(Vector2 circleCenter, float radiusSquared, Vector2 min, Vector2 max);
/// The part of a box that a rectangle given in fractions of it cuts out.
aabb2 scissor(Vector2 min, Vector2 max, const Rect& fractions);
aabb2 scissor(float minX, float minY, float maxX, float maxY, const Rect& fractions);

}  // namespace quern::vmath
