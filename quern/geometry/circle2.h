#pragma once

#include "quern/geometry/aabb2.h"

namespace quern {

/// A circle. Where an operation takes an offset, it acts as if the circle were moved by it.
struct circle2 {
    Vector2 position;
    float radius = 0;

    static const circle2 zero;
    static const circle2 unitOne;
    static const circle2 unitHalf;

    constexpr circle2() = default;
    constexpr explicit circle2(float radius) : radius(radius) {}
    constexpr circle2(Vector2 position, float radius) : position(position), radius(radius) {}

    void set(Vector2 newPosition, float newRadius) { *this = {newPosition, newRadius}; }
    std::string ToString() const;

    constexpr float diameter() const { return radius + radius; }
    constexpr float squaredRadius() const { return radius * radius; }
    constexpr float area() const { return squaredRadius() * mathr::pi; }
    constexpr float circumference() const { return diameter() * mathr::pi; }
    constexpr Vector2 minBound() const { return toward(-1, -1); }
    constexpr Vector2 maxBound() const { return toward(1, 1); }
    constexpr aabb2 boundingBox() const { return {minBound(), maxBound()}; }

    /// The eight compass points of the outline.
    constexpr Vector2 top() const { return toward(0, 1); }
    constexpr Vector2 bottom() const { return toward(0, -1); }
    constexpr Vector2 left() const { return toward(-1, 0); }
    constexpr Vector2 right() const { return toward(1, 0); }
    constexpr Vector2 topLeft() const { return toward(-diagonal, diagonal); }
    constexpr Vector2 topRight() const { return toward(diagonal, diagonal); }
    constexpr Vector2 bottomLeft() const { return toward(-diagonal, -diagonal); }
    constexpr Vector2 bottomRight() const { return toward(diagonal, -diagonal); }

    /// Whether a point is inside or on the outline, with `expand` added to the radius.
    bool contains(Vector2 point, float expand = 0) const;
    bool contains(Vector2 point, Vector2 offset) const;
    /// The distance from the centre to a point.
    float centerDistance(Vector2 point, Vector2 offset = {}) const;
    float centerDistanceSquared(Vector2 point, Vector2 offset = {}) const;
    /// The distance from the outline to a point on either side.
    float edgeDistance(Vector2 point, Vector2 offset = {}) const;
    /// The same, negative inside.
    float edgeDistance2Sided(Vector2 point) const;
    /// The gap to a point or a shape; 0 where they overlap.
    float distance(Vector2 point, Vector2 offset = {}) const;
    float distance(const circle2& b) const;
    float distance(const aabb2& b, Vector2 offset = {}) const;
    /// Whether the circle overlaps or touches a shape.
    bool intersects(const circle2& b) const;
    bool intersects(const aabb2& b, Vector2 offset = {}) const;

    /// Two circles. Unlike with boxes, pointA lies on the second and pointB on the first.
    static separation2 collide(Vector2 aPos, float aRadius, Vector2 bPos, float bRadius);
    /// The gap between two circles from the way between their centres; `normal` becomes its direction.
    static float collide(Vector2 a_to_b_vector, float summedRadius, Vector2& normal);
    /// A box and a circle. A centre inside the box counts as an overlap of one radius, along +x.
    static separation2 collideRect(const aabb2& a, Vector2 bPos, float bRadius);
    static separation2 collideRect(Vector2 rectCenter, Vector2 rectHalfSize, Vector2 bPos, float bRadius);

    /// An evenly spread offset within HALF the radius. These angles are 0 along +x and grow counter-clockwise.
    static Vector2 randomPointInArc(float radius, float startRad, float endRad);
    static Vector2 randomPointInCircle(float radius);
    /// The same spread from two draws instead of three.
    static Vector2 randomPointInCircle_uniform(float radius);

    /// Equality has a tolerance while the hash is exact, so circles make poor keys.
    bool Equals(const circle2& other) const;
    std::size_t GetHashCode() const;
    /// Sorts the largest first: the reverse of the operators.
    int CompareTo(const circle2& other) const { return (*this < other) - (*this > other); }
    bool operator==(const circle2& other) const { return Equals(other); }
    std::partial_ordering operator<=>(const circle2& other) const { return radius <=> other.radius; }

private:
    static constexpr float diagonal = 0.70710677f;

    constexpr Vector2 toward(float x, float y) const { return position + Vector2{x, y} * radius; }
};

inline constexpr circle2 circle2::zero{};
inline constexpr circle2 circle2::unitOne{1.0f};
inline constexpr circle2 circle2::unitHalf{0.5f};

}  // namespace quern
