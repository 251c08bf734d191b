#pragma once

#include <compare>
#include <optional>
#include <span>
#include <string>

#include "quern/core/point2.h"
#include "quern/core/rectangle_anchor2.h"
#include "quern/geometry/separation2.h"

namespace quern {

struct circle2;
struct pointRect2;
struct ray2;

/// Where a segment enters a box.
struct lineHit2 {
    Vector2 hit;
    Vector2 normal;  ///< Of the crossed edge; zero for a segment that lies wholly inside.
};

/// An axis-aligned box with y up. Nothing keeps min below max.
struct aabb2 {
    Vector2 min;
    Vector2 max;

    static const aabb2 zero;
    static const aabb2 maxValue;
    /// An inside-out box: covering it with anything gives the bounds of just that.
    static const aabb2 expandReadyValue;

    constexpr aabb2() = default;
    constexpr aabb2(Vector2 min, Vector2 max) : min(min), max(max) {}
    constexpr aabb2(float minX, float minY, float maxX, float maxY) : min(minX, minY), max(maxX, maxY) {}
    /// A box centred on the origin.
    constexpr explicit aabb2(Vector2 size) : min(-(size * 0.5f)), max(size * 0.5f) {}
    constexpr explicit aabb2(float width, float height) : aabb2(Vector2{width, height}) {}

    /// The box of a rectangle, also of one with a negative size.
    static aabb2 fromRect(const Rect& rect);
    constexpr Rect toRect() const { return {min, size()}; }
    /// The cells of the two corners.
    pointRect2 pointRect() const;
    std::string ToString() const;

    // Measures and landmarks

    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr Vector2 size() const { return max - min; }
    constexpr float area() const { return width() * height(); }
    constexpr float perimeter() const { return (width() + height()) * 2; }
    constexpr float shortestSide() const { return width() < height() ? width() : height(); }
    constexpr float longestSide() const { return width() > height() ? width() : height(); }
    constexpr Vector2 center() const { return (min + max) * 0.5f; }
    constexpr float centerX() const { return center().x; }
    constexpr float centerY() const { return center().y; }
    constexpr Vector2 topLeft() const { return {min.x, max.y}; }
    constexpr Vector2 bottomRight() const { return {max.x, min.y}; }
    constexpr Vector2 top() const { return {centerX(), max.y}; }
    constexpr Vector2 bottom() const { return {centerX(), min.y}; }
    constexpr Vector2 left() const { return {min.x, centerY()}; }
    constexpr Vector2 right() const { return {max.x, centerY()}; }
    void getCenterSize(Vector2& center, Vector2& size) const;
    /// Writes the four corners, counter-clockwise from the bottom right.
    void getVertices(std::span<Vector2> vertices, int offset = 0) const;

    // Resizing and moving

    /// Resizes around the centre.
    void setWidth(float value);
    void setHeight(float value);
    void setSize(Vector2 value) { setCenterSize(center(), value); }
    /// Moves the centre, keeping the size.
    void setCenterX(float value);
    void setCenterY(float value);
    void setCenter(Vector2 center) { setCenterSize(center, size()); }
    void setPosition(Vector2 position) { move(position - center()); }
    void setCenterSize(Vector2 center, Vector2 size) { *this = {center - size * 0.5f, center + size * 0.5f}; }
    /// Drags one corner; the opposite one stays.
    void setTopLeft(Vector2 value);
    void setBottomRight(Vector2 value);
    /// Moves the box so that the middle of an edge lies at a point.
    void setTop(Vector2 value);
    void setBottom(Vector2 value);
    void setLeft(Vector2 value);
    void setRight(Vector2 value);
    void move(Vector2 units) { *this = {min + units, max + units}; }
    /// Gives the box a new size by moving the side or corner that the anchor names.
    void resizeToAnchor(Vector2 units, rectangleAnchor2 anchor);
    void resizeToAnchor(float width, float height, rectangleAnchor2 anchor) { resizeToAnchor({width, height}, anchor); }

    /// Pushes every edge outwards; a box gives the amount for each edge.
    void expand(float amount) { expand(Vector2{amount, amount}); }
    void expand(Vector2 amount) { expand(aabb2{amount, amount}); }
    void expand(const aabb2& amount) { *this = {min - amount.min, max + amount.max}; }
    /// Stretches the box along a movement.
    void expandDirection(Vector2 direction);
    /// Swaps the corners on each axis where they are crossed.
    void enforceMinMax() { setVertecies(min, max); }
    /// Grows just enough to hold something.
    void coverX(float xPosition);
    void coverY(float yPosition);
    void cover(Vector2 point);
    void cover(const aabb2& amount);
    void cover(const circle2& circle);
    void cover(std::span<const Vector2> vertices);
    /// Becomes the bounds of some points; no points change nothing.
    void setVertecies(Vector2 a, Vector2 b);
    void setVertecies(std::span<const Vector2> vertices);

    // Points

    /// Whether a point is inside, or outside by no more than rounding.
    bool contains(Vector2 point) const;
    bool contains(float x, float y) const { return contains({x, y}); }
    static bool contains(Vector2 boundsCenter, Vector2 boundsSizeHalf, Vector2 point);
    /// The same for the box scaled around its centre.
    bool containsScaled(Vector2 point, float scale) const;
    /// Whether the box overlaps or touches a grid cell.
    bool containsTile(point2 tile) const;
    /// Where a point lies, from (0, 0) at min to (1, 1) at max.
    Vector2 getLerpValues(Vector2 point) const;
    Vector2 getLerpValuesClamped(Vector2 point) const;
    /// The nearest point that is at least `inset` inside the box.
    Vector2 clamp(Vector2 p, float inset = 0) const;
    /// The distance to the outline; negative inside.
    float getDistance(Vector2 point) const;
    /// The nearest point of the outline.
    Vector2 clampNearestEdge(Vector2 point) const;
    /// The way from a point to the outline.
    Vector2 edgeDistanceVector(Vector2 point) const;
    /// The same from outside; from inside, the way to the nearest corner.
    Vector2 edgeAndCornerDistanceVector(Vector2 point) const;

    // Anchors

    /// The side or corner beyond which a point lies; `center` inside.
    rectangleAnchor2 getOutsideAnchor(Vector2 point) const;
    /// The corner, edge middle or centre at an anchor.
    Vector2 getAnchorRelative(rectangleAnchor2 anchor) const;
    /// That point, and the outward direction there as -1, 0 or 1 on each axis.
    void getAnchorPointAndDirection(rectangleAnchor2 anchor, Vector2& point, Vector2& direction) const;
    /// The corner or edge that a point is near; `none` for neither.
    rectangleAnchor2 getEdgeAnchor(Vector2 point, float edgeWidth, float cornerSize) const;

    // Other boxes. Touching counts as intersecting.

    bool intersects(const aabb2& b) const { return intersectsMinMax(b.min, b.max); }
    bool intersects(const aabb2& b, Vector2 offsetA, Vector2 offsetB) const;
    bool intersectsMinMax(Vector2 minB, Vector2 maxB) const;
    bool intersectsCentered(Vector2 centerB, Vector2 halfSizeB) const;
    /// The overlap; inside out when there is none.
    aabb2 intersectedArea(const aabb2& b) const;
    /// Whether there is an overlap; `area` becomes it, or zero.
    bool intersectsArea(const aabb2& b, aabb2& area) const;
    /// The gap along the axis where it is widest, with each box's point nearest the other's centre.
    separation2 collide(const aabb2& b) const;
    /// The same gap, with contact points on the facing edges.
    static separation2 collide(Vector2 centerA, Vector2 halfSizeA, Vector2 centerB, Vector2 halfSizeB);

    // Segments

    /// Where a segment enters the box. One that lies wholly inside hits at its start; one that leaves does not hit.
    std::optional<lineHit2> linecast(Vector2 start, Vector2 end) const;
    /// Cuts a segment to the box; true when an end was moved.
    bool clampLine(Vector2& a, Vector2& b) const;
    /// The same for a stretch of a ray.
    bool clampRay(ray2& ray, float& distance) const;

    // Comparing

    /// Equality has a tolerance while the hash is exact, so boxes make poor keys.
    bool Equals(const aabb2& other) const;
    std::size_t GetHashCode() const;
    /// Sorts the largest area first: the reverse of the operators.
    int CompareTo(const aabb2& other) const { return (*this < other) - (*this > other); }
    bool operator==(const aabb2& other) const { return Equals(other); }
    std::partial_ordering operator<=>(const aabb2& other) const { return area() <=> other.area(); }
};

inline constexpr aabb2 aabb2::zero{};
inline constexpr aabb2 aabb2::maxValue{Vector2::one() * -3.4028235e38f, Vector2::one() * 3.4028235e38f};
inline constexpr aabb2 aabb2::expandReadyValue{maxValue.max, maxValue.min};

}  // namespace quern
