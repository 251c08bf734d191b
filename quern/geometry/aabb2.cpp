/*
 * Resizes, grows, queries and collides axis-aligned boxes, working from the corners `min` and
 * `max` alone. Sizes and centres are derived from these again on each call, so a method that moves
 * a corner has to read the old size first. The edge queries combine `clamp` for points outside
 * with `nearerCorner` for points inside, and both `collide` forms take their distance and normal
 * from `widestGap`. Queries such as `clamp` expect min not to exceed max, an order that
 * `setVertecies` restores.
 */
#include "quern/geometry/aabb2.h"

#include <fmt/core.h>

#include <stdexcept>

#include "quern/core/mathr.h"
#include "quern/core/point_rect2.h"
#include "quern/geometry/circle2.h"
#include "quern/geometry/line_math.h"
#include "quern/geometry/ray2.h"
#include "quern/geometry/vmath.h"

namespace quern {
namespace {

// The centre and length come by value, so callers may compute them from the same ends that are
// overwritten here.
void centerSpan(float& low, float& high, float center, float length) {
    low = center - length * 0.5f;
    high = center + length * 0.5f;
}

/// Gives a span a new length by moving its low end (side -1), its high end (1) or both (0).
void resizeSpan(float& low, float& high, float length, float side) {
    if (side < 0) {
        low = high - length;
    } else if (side > 0) {
        high = low + length;
    } else {
        centerSpan(low, high, low + (high - low) * 0.5f, length);
    }
}

// A tie goes to `preferred`, so the argument order decides for a point midway between two edges.
float nearer(float value, float preferred, float other) {
    return mathr::abs(value - preferred) <= mathr::abs(value - other) ? preferred : other;
}

Vector2 nearerCorner(Vector2 point, Vector2 preferred, Vector2 other) {
    return {nearer(point.x, preferred.x, other.x), nearer(point.y, preferred.y, other.y)};
}

aabb2 around(Vector2 center, Vector2 halfSize) {
    return {center - halfSize, center + halfSize};
}

/// The distance and normal of two boxes whose centres are `offset` apart.
separation2 widestGap(Vector2 offset, Vector2 summedHalfSizes) {
    // A negative gap is an overlap on that axis. The larger gap is the separation or, when both
    // are negative, the shallowest overlap. An offset of (5, 1) with summed halves (2, 2) gives
    // gaps (3, -1), so distance 3 and normal (1, 0). Equal gaps go to the y axis.
    const Vector2 gap = vmath::abs(offset) - summedHalfSizes;
    if (gap.x > gap.y) return {gap.x, {}, {}, {mathr::sign(offset.x), 0}};
    return {gap.y, {}, {}, {0, mathr::sign(offset.y)}};
}

std::optional<lineHit2> castEdge(Vector2 start, Vector2 end, Vector2 edgeA, Vector2 edgeB, Vector2 normal) {
    Vector2 hit;
    if (lineMath::lineSegmentsIntersect(start, end, edgeA, edgeB, hit) != lineIntersection::Intersected) return {};
    return lineHit2{hit, normal};
}

}  // namespace

aabb2 aabb2::fromRect(const Rect& rect) {
    aabb2 box;
    box.setVertecies(rect.min(), rect.max());
    return box;
}

pointRect2 aabb2::pointRect() const {
    return pointRect2(vmath::point(min), vmath::point(max));
}

std::string aabb2::ToString() const {
    return fmt::format("aabb2{{({}, {}) ({}, {})}}", min.x, min.y, max.x, max.y);
}

void aabb2::getCenterSize(Vector2& center, Vector2& size) const {
    center = this->center();
    size = this->size();
}

void aabb2::getVertices(std::span<Vector2> vertices, int offset) const {
    // Checked before the first write, so a span that is too short stays untouched.
    if (offset < 0 || std::ssize(vertices) - offset < 4) throw std::out_of_range("No room for the corners of the box");
    for (const Vector2 corner : {bottomRight(), max, topLeft(), min}) vertices[offset++] = corner;
}

void aabb2::setWidth(float value) {
    centerSpan(min.x, max.x, centerX(), value);
}

void aabb2::setHeight(float value) {
    centerSpan(min.y, max.y, centerY(), value);
}

void aabb2::setCenterX(float value) {
    centerSpan(min.x, max.x, value, width());
}

void aabb2::setCenterY(float value) {
    centerSpan(min.y, max.y, value, height());
}

void aabb2::setTopLeft(Vector2 value) {
    *this = {value.x, min.y, max.x, value.y};
}

void aabb2::setBottomRight(Vector2 value) {
    *this = {min.x, value.y, value.x, max.y};
}

void aabb2::setTop(Vector2 value) {
    // Centring first keeps the width. The height below is read from the old corners, before the
    // new box is assigned.
    setCenterX(value.x);
    *this = {min.x, value.y - height(), max.x, value.y};
}

void aabb2::setBottom(Vector2 value) {
    setCenterX(value.x);
    *this = {min.x, value.y, max.x, value.y + height()};
}

void aabb2::setLeft(Vector2 value) {
    setCenterY(value.y);
    *this = {value.x, min.y, value.x + width(), max.y};
}

void aabb2::setRight(Vector2 value) {
    setCenterY(value.y);
    *this = {value.x - width(), min.y, value.x, max.y};
}

void aabb2::resizeToAnchor(Vector2 units, rectangleAnchor2 anchor) {
    // Each axis gets -1, 0 or 1 for the end that moves. With the anchor `left`, resizing (0,
    // 0)..(4, 2) to (6, 4) moves min.x to -2 and spreads the height around y = 1, giving (-2,
    // -1)..(4, 3).
    const Vector2 side = vmath::getAnchoredRelative(anchor, -Vector2::one(), Vector2::zero(), Vector2::one());
    resizeSpan(min.x, max.x, units.x, side.x);

    // An anchor that spans an axis, such as left and right together, leaves the height alone.
    const bool centered = anchor == rectangleAnchor2::none || anchor == rectangleAnchor2::center;
    if (centered || side != Vector2::zero()) resizeSpan(min.y, max.y, units.y, side.y);
}

// Only the edges that face the movement shift: (3, -2) turns (0, 0)..(4, 2) into (0, -2)..(7, 2).
void aabb2::expandDirection(Vector2 direction) {
    (direction.x > 0 ? max : min).x += direction.x;
    (direction.y > 0 ? max : min).y += direction.y;
}

// Both tests must run, without an else: on `expandReadyValue` the first position has to become min
// and max at once.
void aabb2::coverX(float xPosition) {
    if (xPosition < min.x) min.x = xPosition;
    if (xPosition > max.x) max.x = xPosition;
}

void aabb2::coverY(float yPosition) {
    if (yPosition < min.y) min.y = yPosition;
    if (yPosition > max.y) max.y = yPosition;
}

void aabb2::cover(Vector2 point) {
    coverX(point.x);
    coverY(point.y);
}

void aabb2::cover(const aabb2& amount) {
    *this = {vmath::min(amount.min, min), vmath::max(amount.max, max)};
}

void aabb2::cover(const circle2& circle) {
    cover(circle.minBound());
    cover(circle.maxBound());
}

void aabb2::cover(std::span<const Vector2> vertices) {
    for (const Vector2 vertex : vertices) cover(vertex);
}

void aabb2::setVertecies(Vector2 a, Vector2 b) {
    // The points are copies, which lets `enforceMinMax` pass this box's own corners while they are
    // also the output.
    vmath::minMax(a, b, min, max);
}

void aabb2::setVertecies(std::span<const Vector2> vertices) {
    if (vertices.empty()) return;
    // Starting from the first vertex drops the old box, which `cover` would otherwise include in
    // the result.
    min = max = vertices.front();
    cover(vertices);
}

bool aabb2::contains(Vector2 point) const {
    constexpr Vector2 slack{mathr::epsilon, mathr::epsilon};
    return vmath::pointInsideRect2(point, min - slack, max + slack);
}

bool aabb2::contains(Vector2 boundsCenter, Vector2 boundsSizeHalf, Vector2 point) {
    return around(boundsCenter, boundsSizeHalf).contains(point);
}

bool aabb2::containsScaled(Vector2 point, float scale) const {
    // `contains` wants half sizes, hence the 0.5: a scale of 0.5 on a span of 0..4 tests 1..3.
    return contains(center(), size() * (scale * 0.5f), point);
}

bool aabb2::containsTile(point2 tile) const {
    aabb2 loose = *this;
    loose.expand(mathr::epsilon);
    return loose.intersectsMinMax(vmath::vector(tile), vmath::vectorTR(tile));
}

Vector2 aabb2::getLerpValues(Vector2 point) const {
    return vmath::divide(point - min, size());
}

Vector2 aabb2::getLerpValuesClamped(Vector2 point) const {
    return vmath::saturate(getLerpValues(point));
}

// Keep `inset` within half the shorter side, or the limits cross: 3 on a span of 0..4 gives a
// lower limit of 3 and an upper one of 1.
Vector2 aabb2::clamp(Vector2 p, float inset) const {
    const Vector2 margin{inset, inset};
    return vmath::clamp(p, min + margin, max - margin);
}

float aabb2::getDistance(Vector2 point) const {
    return vmath::rectPointDistance2(point, min, max);
}

Vector2 aabb2::clampNearestEdge(Vector2 point) const {
    // From outside, the clamped point already lies on the outline. From inside, clamping would
    // return the point itself, so an edge has to be chosen.
    if (!vmath::pointInsideRect2(point, min, max)) return clamp(point);

    const Vector2 corner = nearerCorner(point, max, min);
    const Vector2 gap = vmath::abs(corner - point);
    // Only the axis with the smaller gap moves. In (0, 0)..(4, 2), the centre (2, 1) prefers the
    // corner (4, 2) with gaps (2, 1), so it lands on the top edge at (2, 2).
    return gap.x <= gap.y ? Vector2{corner.x, point.y} : Vector2{point.x, corner.y};
}

Vector2 aabb2::edgeDistanceVector(Vector2 point) const {
    const Vector2 way = edgeAndCornerDistanceVector(point);
    if (!vmath::pointInsideRect2(point, min, max)) return way;
    // Inside, the shorter component alone reaches an edge. Ties between opposite edges go to min
    // here but to max in `clampNearestEdge`, so the two can pick different edges for a centred
    // point.
    return mathr::abs(way.x) <= mathr::abs(way.y) ? Vector2{way.x, 0} : Vector2{0, way.y};
}

Vector2 aabb2::edgeAndCornerDistanceVector(Vector2 point) const {
    return (vmath::pointInsideRect2(point, min, max) ? nearerCorner(point, min, max) : clamp(point)) - point;
}

rectangleAnchor2 aabb2::getOutsideAnchor(Vector2 point) const {
    return vmath::getRectOutsideAnchor(min, max, point);
}

Vector2 aabb2::getAnchorRelative(rectangleAnchor2 anchor) const {
    return vmath::getAnchoredRelative(anchor, min, max);
}

void aabb2::getAnchorPointAndDirection(rectangleAnchor2 anchor, Vector2& point, Vector2& direction) const {
    point = getAnchorRelative(anchor);
    direction = vmath::getOffset(anchor, Vector2::one());
}

rectangleAnchor2 aabb2::getEdgeAnchor(Vector2 point, float edgeWidth, float cornerSize) const {
    const Vector2 gap = vmath::abs(edgeAndCornerDistanceVector(point));
    const auto side = point.x < centerX() ? rectangleAnchor2::left : rectangleAnchor2::right;
    const auto end = point.y < centerY() ? rectangleAnchor2::bottom : rectangleAnchor2::top;

    // The corner is tested first because a point near it is usually near an edge too. Inside (0,
    // 0)..(10, 10), the point (1, 2) has gaps summing to 3: a `cornerSize` of 4 gives left and
    // bottom, while 2 with an `edgeWidth` of 1 gives left.
    if (gap.x + gap.y <= cornerSize) return side | end;
    if (gap.x <= edgeWidth) return side;
    return gap.y <= edgeWidth ? end : rectangleAnchor2::none;
}

bool aabb2::intersects(const aabb2& b, Vector2 offsetA, Vector2 offsetB) const {
    return vmath::rectIntersectsRect2(min + offsetA, max + offsetA, b.min + offsetB, b.max + offsetB);
}

bool aabb2::intersectsMinMax(Vector2 minB, Vector2 maxB) const {
    return vmath::rectIntersectsRect2(min, max, minB, maxB);
}

bool aabb2::intersectsCentered(Vector2 centerB, Vector2 halfSizeB) const {
    return intersects(around(centerB, halfSizeB));
}

aabb2 aabb2::intersectedArea(const aabb2& b) const {
    return {vmath::max(min, b.min), vmath::min(max, b.max)};
}

bool aabb2::intersectsArea(const aabb2& b, aabb2& area) const {
    const bool overlapping = intersects(b);
    // Boxes that merely touch count as overlapping, so the area can have no width or height
    // although the result is true.
    area = overlapping ? intersectedArea(b) : zero;
    return overlapping;
}

separation2 aabb2::collide(const aabb2& b) const {
    // The normal points from b towards this box, and the distance is negative when they overlap.
    separation2 result = widestGap(center() - b.center(), (size() + b.size()) * 0.5f);
    result.pointA = clamp(b.center());
    result.pointB = b.clamp(center());
    return result;
}

separation2 aabb2::collide(Vector2 centerA, Vector2 halfSizeA, Vector2 centerB, Vector2 halfSizeB) {
    separation2 result = widestGap(centerA - centerB, halfSizeA + halfSizeB);
    const int axis = result.normal.x != 0 ? 0 : 1;

    // Along the facing edges, the contact starts from one box's centre and is drawn into both boxes.
    const aabb2 a = around(centerA, halfSizeA);
    const aabb2 b = around(centerB, halfSizeB);
    const bool fromCenterA = axis == 0 ? halfSizeA.y < halfSizeB.y : halfSizeA.x > halfSizeB.x;
    // `pointA` has to be set before `pointB`, which is clamped from it when the contact starts at
    // B's centre.
    result.pointA = a.clamp(fromCenterA ? b.clamp(centerA) : centerB);
    result.pointB = b.clamp(fromCenterA ? centerA : result.pointA);

    // The normal points from B to A, so A's facing edge lies against it and B's along it. With
    // centres (0, 0) and (5, 0) and halves of 1, the normal is (-1, 0) and the contacts get x = 1
    // and x = 4, which are the distance 3 apart.
    result.pointA[axis] = centerA[axis] - halfSizeA[axis] * result.normal[axis];
    result.pointB[axis] = centerB[axis] + halfSizeB[axis] * result.normal[axis];
    return result;
}

std::optional<lineHit2> aabb2::linecast(Vector2 start, Vector2 end) const {
    if (vmath::pointInsideRect2(start, min, max) && vmath::pointInsideRect2(end, min, max)) return lineHit2{start, {}};

    // Only edges that face the start are tried, so a segment that starts inside and leaves finds
    // none. A start beyond a corner faces two edges; if the segment enters exactly at their shared
    // corner, the bottom or top normal wins.
    std::optional<lineHit2> hit;
    if (start.y < min.y) hit = castEdge(start, end, min, bottomRight(), Vector2::down());
    if (!hit && start.y > max.y) hit = castEdge(start, end, max, topLeft(), Vector2::up());
    if (!hit && start.x < min.x) hit = castEdge(start, end, topLeft(), min, Vector2::left());
    if (!hit && start.x > max.x) hit = castEdge(start, end, bottomRight(), max, Vector2::right());
    return hit;
}

bool aabb2::clampLine(Vector2& a, Vector2& b) const {
    return lineMath::lineRectClip(min, max, a, b) > 0;
}

bool aabb2::clampRay(ray2& ray, float& distance) const {
    Vector2 end = ray.getPoint(distance);
    if (!clampLine(ray.origin, end)) return false;
    // The origin may have moved as well, so the length is measured anew: a ray from x = -2 to 8
    // through a span of 0..4 starts at 0 with distance 4. Without a cut, `distance` keeps its
    // value.
    distance = vmath::mag(end - ray.origin);
    return true;
}

bool aabb2::Equals(const aabb2& other) const {
    return vmath::approximately(min, other.min) && vmath::approximately(max, other.max);
}

std::size_t aabb2::GetHashCode() const {
    return vmath::hashCode(min) + vmath::hashCode(max);
}

}  // namespace quern
