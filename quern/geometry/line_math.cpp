/*
 * Finds crossings, nearest points and clipped parts of lines, segments and rays. Nearly all of it
 * works with shares: a position is start + way * share, so 0 is the start, 1 the end, and limiting
 * the share turns an endless line into a ray or a segment. The nearest-point functions differ only
 * in the limits they pass to one shared projection. Both rectangle clippers run the same four
 * steps, each narrowing one range of shares, and move the ends only after all four succeed.
 */
#include "quern/geometry/line_math.h"

#include "quern/core/mathr.h"
#include "quern/geometry/vmath.h"

namespace quern::lineMath {
namespace {

using engine::infinity;

/// The point origin + direction * t nearest the target, for t in low..high.
template <class Vector>
Vector nearestAlong(Vector target, Vector origin, Vector direction, float low, float high) {
    // Dividing by the squared length makes t count in multiples of the direction, which need not
    // be a unit vector. For origin (0, 0), direction (4, 0) and target (3, 5), t is 12 / 16 = 0.75
    // and the result (3, 0).
    const float squared = vmath::sqrmag(direction);
    // Without a direction the division would be 0 / 0, so the origin is the answer.
    if (squared == 0) return origin;
    return origin + direction * mathr::clamp(dot(target - origin, direction) / squared, low, high);
}

bool onSegment(float share) {
    // Leaving out the start means that a crossing at the joint of two chained segments counts for
    // the one that ends there, not for the one that begins there.
    return share > 0 && share <= 1;
}

/// Cuts a segment to a box. Gives the number of ends moved, or nothing when the segment misses the box.
std::optional<int> clipSegment(Vector2 min, Vector2 max, Vector2& a, Vector2& b) {
    const Vector2 way = b - a;
    float u1 = 0;
    float u2 = 1;
    // Each side of the box is written as p * u <= q: a.x + way.x * u >= min.x becomes -way.x * u
    // <= a.x - min.x. A failed side stops the chain with a and b untouched.
    const bool kept = clip(-way.x, a.x - min.x, u1, u2) && clip(way.x, max.x - a.x, u1, u2) &&
                      clip(-way.y, a.y - min.y, u1, u2) && clip(way.y, max.y - a.y, u1, u2);
    if (!kept) return std::nullopt;

    // b must move first, because it is worked out from the old a. In a box from 0 to 10, the
    // segment (-5, 5) to (15, 5) gives shares 0.25 and 0.75, so the ends become (0, 5) and (10,
    // 5).
    if (u2 < 1) b = a + way * u2;
    if (u1 > 0) a = a + way * u1;
    return (u2 < 1) + (u1 > 0);
}

}  // namespace

float isLeft2(Vector2 point, Vector2 a, Vector2 b) {
    return vmath::cross(b - a, point - a);
}

float lineIntersect2(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // Measuring along the normal of c..d cancels any movement along that line, leaving a plain
    // ratio. The share can fall outside 0..1, as neither line is limited.
    const Vector2 normal = vmath::perpendicularLeft(d - c);
    return dot(c - a, normal) / dot(b - a, normal);
}

lineIntersection lineIntersect(Vector2 point1A, Vector2 point1B, Vector2 point2A, Vector2 point2B,
                               Vector2& intersectionPoint) {
    return lineIntersect(point1A, point1B, point2A, point2B, false, false, intersectionPoint);
}

lineIntersection lineIntersect(Vector2 point1A, Vector2 point1B, Vector2 point2A, Vector2 point2B, bool firstIsSegment,
                               bool secondIsSegment, Vector2& intersectionPoint) {
    intersectionPoint = {};
    const Vector2 first = point1B - point1A;
    const Vector2 second = point2B - point2A;
    const float turn = vmath::cross(first, second);
    // Lines that lie on each other also end here, and so does a line whose two points coincide,
    // since the cross product is 0 in each case.
    if (mathr::isZero(turn)) return lineIntersection::Parallel;

    // Crossing the equation of both lines with one direction removes that line's share and leaves
    // the other. For (0, 0) to (4, 0) and (1, -1) to (1, 1), turn is 8 and the shares are 2 / 8
    // and 4 / 8, which meet at (1, 0).
    const float alongFirst = vmath::cross(second, point1A - point2A) / turn;
    const float alongSecond = vmath::cross(first, point1A - point2A) / turn;
    if (firstIsSegment && !onSegment(alongFirst)) return lineIntersection::None;
    if (secondIsSegment && !onSegment(alongSecond)) return lineIntersection::None;

    intersectionPoint = point1A + first * alongFirst;
    return lineIntersection::Intersected;
}

lineIntersection lineSegmentsIntersect(Vector2 point1A, Vector2 point1B, Vector2 point2A, Vector2 point2B,
                                       Vector2& intersectionPoint) {
    return lineIntersect(point1A, point1B, point2A, point2B, true, true, intersectionPoint);
}

bool lineSegmentCircleIntersect(Vector2 lineA, Vector2 lineB, Vector2 circleCenter, float circleRadiusSquared) {
    Vector2 unused;
    return lineSegmentCircleIntersect(lineA, lineB, circleCenter, circleRadiusSquared, unused);
}

bool lineSegmentCircleIntersect(Vector2 lineA, Vector2 lineB, Vector2 circleCenter, float circleRadiusSquared,
                                Vector2& intersection) {
    Vector2 unused;
    return lineSegmentCircleIntersect(lineA, lineB, circleCenter, circleRadiusSquared, intersection, unused) > 0;
}

int lineSegmentCircleIntersect(Vector2 lineA, Vector2 lineB, Vector2 circleCenter, float circleRadiusSquared,
                               Vector2& intersectionA, Vector2& intersectionB) {
    intersectionA = intersectionB = {};
    const Vector2 offset = lineA - circleCenter;
    const Vector2 way = lineB - lineA;
    const float a = vmath::sqrmag(way);
    const float b = 2 * dot(offset, way);
    const float c = vmath::sqrmag(offset) - circleRadiusSquared;
    const float discriminant = b * b - 4 * a * c;
    // When both line points coincide, a and b are 0 and so is the discriminant, so a point outside
    // the circle has to be turned away here.
    if (discriminant < 0 || (a == 0 && c > 0)) return 0;

    // A touching line counts as one meeting. Using the nearest point also avoids dividing by a,
    // which is 0 for a single point on or inside the circle.
    if (discriminant <= mathr::epsilon) {
        intersectionA = nearestPointOnRayInfinite(circleCenter, lineA, way);
        return 1;
    }

    const float root = mathr::sqrt(discriminant);
    // As a is positive, the negative root gives the smaller share and so the first meeting. From
    // (-3, 0) to (3, 0) with squared radius 4, the shares are 1/6 and 5/6, at x = -2 and x = 2.
    intersectionA = lineA + way * ((-b - root) / (2 * a));
    intersectionB = lineA + way * ((root - b) / (2 * a));
    return 2;
}

Vector2 nearestPointOnRayInfinite(Vector2 target, Vector2 origin, Vector2 rayDirection) {
    return nearestAlong(target, origin, rayDirection, -infinity, infinity);
}

Vector3 nearestPointOnRayInfinite(Vector3 point, Vector3 linePosition, Vector3 lineDirection) {
    return nearestAlong(point, linePosition, lineDirection, -infinity, infinity);
}

Vector2 nearestPointOnRay(Vector2 target, Vector2 rayPosition, Vector2 rayDirection) {
    return nearestAlong(target, rayPosition, rayDirection, 0, infinity);
}

Vector2 nearestPointOnLine(Vector2 target, Vector2 linePosition, Vector2 lineDirection, float lineLength) {
    return nearestAlong(target, linePosition, lineDirection, 0, lineLength);
}

Vector3 nearestPointOnLine(Vector3 point, Vector3 linePosition, Vector3 lineDirection, float lineLength) {
    return nearestAlong(point, linePosition, lineDirection, 0, lineLength);
}

Vector2 nearestPointOnLine(Vector2 target, Vector2 lineStart, Vector2 lineEnd) {
    return nearestAlong(target, lineStart, lineEnd - lineStart, 0, 1);
}

Vector3 nearestPointOnLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
    return nearestAlong(point, lineStart, lineEnd - lineStart, 0, 1);
}

float pointToLineDistanceSquared(Vector2 point, Vector2 a, Vector2 b) {
    return vmath::sqrmag(point - nearestPointOnLine(point, a, b));
}

void closestPointsBetweenTwoLineSegments(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3& ab_closest,
                                         Vector3& cd_closest) {
    // Seen along the first segment, its line is a point, and the nearest spot of the second is easily found.
    const Vector3 start = vmath::projectOntoPlane(c - a, b - a);
    const Vector3 way = vmath::projectOntoPlane(d - c, b - a);
    const float squared = vmath::sqrmag(way);
    // For parallel segments no spot of the second is nearer in this view, so its start is taken.
    const float share = squared > 0 ? mathr::saturate(-dot(start, way) / squared) : 0;

    // That spot may lie beyond an end of the first segment; then the end's own nearest point is closer.
    ab_closest = nearestPointOnLine(lerpUnclamped(c, d, share), a, b);
    cd_closest = nearestPointOnLine(ab_closest, c, d);
}

bool lineIntersect(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Vector3& pa, Vector3& pb, float& mua, float& mub) {
    pa = pb = {};
    mua = mub = 0;
    const Vector3 first = p2 - p1;
    const Vector3 second = p4 - p3;
    if (vmath::isZero(first) || vmath::isZero(second)) return false;

    const float shared = dot(first, second);
    const float secondSquared = vmath::sqrmag(second);
    // This equals both squared lengths times the squared sine of the angle between the lines, so
    // it nears 0 as they become parallel.
    const float denominator = vmath::sqrmag(first) * secondSquared - shared * shared;
    if (mathr::isZero(denominator)) return false;

    const Vector3 offset = p1 - p3;
    mua = (dot(offset, second) * shared - dot(offset, first) * secondSquared) / denominator;
    // mub depends on the finished mua: it is the share of the point on the second line that is
    // nearest pa.
    mub = (dot(offset, second) + shared * mua) / secondSquared;
    pa = p1 + first * mua;
    pb = p3 + second * mub;
    return true;
}

std::optional<lineHit2> linecast(Vector2 start, Vector2 end, Vector2 min, Vector2 max) {
    return aabb2(min, max).linecast(start, end);
}

std::optional<lineHit2> linecastTile(point2 point, Vector2 start, Vector2 end, float expand) {
    aabb2 cell(vmath::vector(point), vmath::vectorTR(point));
    cell.expand(expand);
    return cell.linecast(start, end);
}

int lineRectClip(Vector2 rectMin, Vector2 rectMax, Vector2& a, Vector2& b) {
    // A miss also becomes 0 here; the Rect overload tells it apart from a segment wholly inside.
    return clipSegment(rectMin, rectMax, a, b).value_or(0);
}

bool lineRectClip(const Rect& bounds, Vector2& a, Vector2& b) {
    return clipSegment(bounds.min(), bounds.max(), a, b).has_value();
}

bool clip(float p, float q, float& u1, float& u2) {
    // A segment parallel to this side never crosses it, so q alone tells whether it is on the
    // inner side, the edge included.
    if (p == 0) return q >= 0;

    const float crossing = q / p;
    // With a negative p the segment is entering, which can only raise u1; with a positive p it is
    // leaving, which can only lower u2. For p = -20 and q = -5, u1 rises from 0 to 0.25.
    if (p < 0) {
        if (crossing > u2) return false;
        u1 = mathr::max(u1, crossing);
    } else {
        if (crossing < u1) return false;
        u2 = mathr::min(u2, crossing);
    }
    return true;
}

}  // namespace quern::lineMath
