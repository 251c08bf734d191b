#pragma once

#include <optional>

#include "quern/geometry/aabb2.h"

namespace quern {

enum class lineIntersection { None, Parallel, Intersected };

}  // namespace quern

/// Lines, segments and rays. Points given back through a reference are zero when there is no answer.
namespace quern::lineMath {

// Crossings

/// Positive when a point lies to the left of the line from a to b, 0 on it.
float isLeft2(Vector2 point, Vector2 a, Vector2 b);
/// The share of a..b at which it crosses the line through c and d; not finite when they are parallel.
float lineIntersect2(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
/// Where two endless lines cross.
lineIntersection lineIntersect(Vector2 point1A, Vector2 point1B, Vector2 point2A, Vector2 point2B,
                               Vector2& intersectionPoint);
/// The same with either line limited to its segment, which includes its end but not its start.
lineIntersection lineIntersect(Vector2 point1A, Vector2 point1B, Vector2 point2A, Vector2 point2B, bool firstIsSegment,
                               bool secondIsSegment, Vector2& intersectionPoint);
/// The same with both limited.
lineIntersection lineSegmentsIntersect(Vector2 point1A, Vector2 point1B, Vector2 point2A, Vector2 point2B,
                                       Vector2& intersectionPoint);

/// Whether the whole line through two points meets a circle.
bool lineSegmentCircleIntersect(Vector2 lineA, Vector2 lineB, Vector2 circleCenter, float circleRadiusSquared);
/// The same with the first meeting point in the direction from lineA to lineB.
bool lineSegmentCircleIntersect(Vector2 lineA, Vector2 lineB, Vector2 circleCenter, float circleRadiusSquared,
                                Vector2& intersection);
/// The same with both; gives their number, 0 to 2.
int lineSegmentCircleIntersect(Vector2 lineA, Vector2 lineB, Vector2 circleCenter, float circleRadiusSquared,
                               Vector2& intersectionA, Vector2& intersectionB);

// Nearest points

/// The point of an endless line that is nearest the target.
Vector2 nearestPointOnRayInfinite(Vector2 target, Vector2 origin, Vector2 rayDirection);
Vector3 nearestPointOnRayInfinite(Vector3 point, Vector3 linePosition, Vector3 lineDirection);
/// The same on a half-line.
Vector2 nearestPointOnRay(Vector2 target, Vector2 rayPosition, Vector2 rayDirection);
/// The same on a segment that is lineLength times lineDirection long.
Vector2 nearestPointOnLine(Vector2 target, Vector2 linePosition, Vector2 lineDirection, float lineLength);
Vector3 nearestPointOnLine(Vector3 point, Vector3 linePosition, Vector3 lineDirection, float lineLength);
/// The same on a segment between two points, which may coincide.
Vector2 nearestPointOnLine(Vector2 target, Vector2 lineStart, Vector2 lineEnd);
Vector3 nearestPointOnLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd);
/// The squared distance from a point to the segment a..b.
float pointToLineDistanceSquared(Vector2 point, Vector2 a, Vector2 b);

/// A closest pair of points of the segments a..b and c..d.
void closestPointsBetweenTwoLineSegments(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3& ab_closest,
                                         Vector3& cd_closest);
/// The closest points pa and pb of two endless lines, at the shares mua and mub; false when they are parallel.
bool lineIntersect(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Vector3& pa, Vector3& pb, float& mua, float& mub);

// Boxes

/// aabb2::linecast against a box given by its corners.
std::optional<lineHit2> linecast(Vector2 start, Vector2 end, Vector2 min, Vector2 max);
/// The same against a grid cell, grown by `expand` on every side.
std::optional<lineHit2> linecastTile(point2 point, Vector2 start, Vector2 end, float expand = 0);
/// Cuts a segment to a box and gives the number of ends moved: 0 both when wholly inside and wholly outside.
int lineRectClip(Vector2 rectMin, Vector2 rectMax, Vector2& a, Vector2& b);
/// Cuts a segment to a rectangle; false when it lies wholly outside.
bool lineRectClip(const Rect& bounds, Vector2& a, Vector2& b);
/// One Liang-Barsky step: narrows u1..u2 to where p * u <= q; false when nothing is left.
bool clip(float p, float q, float& u1, float& u2);

}  // namespace quern::lineMath
