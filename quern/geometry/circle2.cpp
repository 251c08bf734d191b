/*
 * Measures gaps and overlaps between a circle and points, boxes or other circles, and draws random
 * offsets. Distances to points and circles start from the squared centre distance and then
 * subtract radii. The static collision functions work on plain positions and radii and return a
 * signed gap, negative on overlap, with two contact points and a normal.
 */
#include "quern/geometry/circle2.h"

#include <fmt/core.h>

#include <functional>
#include <utility>

#include "engine/math/random.h"
#include "quern/core/mathr.h"
#include "quern/geometry/vmath.h"

namespace quern {
namespace {

using engine::Random;

Vector2 polar(float angle, float distance) {
    return Vector2{mathr::cos(angle), mathr::sin(angle)} * distance;
}

}  // namespace

std::string circle2::ToString() const {
    return fmt::format("circle2{{({}, {}) r:{}}}", position.x, position.y, radius);
}

bool circle2::contains(Vector2 point, float expand) const {
    return vmath::pointInsideCircle2(point, position, radius + expand);
}

bool circle2::contains(Vector2 point, Vector2 offset) const {
    return vmath::pointInsideCircle2(point, position + offset, radius);
}

float circle2::centerDistance(Vector2 point, Vector2 offset) const {
    return mathr::sqrt(centerDistanceSquared(point, offset));
}

float circle2::centerDistanceSquared(Vector2 point, Vector2 offset) const {
    return vmath::sqrmag(point - (position + offset));
}

float circle2::edgeDistance(Vector2 point, Vector2 offset) const {
    return mathr::abs(centerDistance(point, offset) - radius);
}

float circle2::edgeDistance2Sided(Vector2 point) const {
    return centerDistance(point) - radius;
}

float circle2::distance(Vector2 point, Vector2 offset) const {
    return mathr::max(centerDistance(point, offset) - radius, 0.0f);
}

float circle2::distance(const circle2& b) const {
    return mathr::max(centerDistance(b.position) - (radius + b.radius), 0.0f);
}

float circle2::distance(const aabb2& b, Vector2 offset) const {
    return mathr::max(b.getDistance(position + offset) - radius, 0.0f);
}

bool circle2::intersects(const circle2& b) const {
    // The other radius goes in as the expansion, so the test compares the centre distance with the
    // sum of both radii.
    return contains(b.position, b.radius);
}

bool circle2::intersects(const aabb2& b, Vector2 offset) const {
    // If even the box point nearest the moved centre is outside the circle, the whole box is.
    return contains(b.clamp(position + offset), offset);
}

separation2 circle2::collide(Vector2 aPos, float aRadius, Vector2 bPos, float bRadius) {
    Vector2 normal;
    // The normal runs from the second centre to the first. Radius 1 at (5, 0) against radius 2 at
    // (0, 0) gives a gap of 2 and the points (2, 0) and (4, 0).
    const float gap = collide(aPos - bPos, aRadius + bRadius, normal);
    return {gap, bPos + normal * bRadius, aPos - normal * aRadius, normal};
}

float circle2::collide(Vector2 a_to_b_vector, float summedRadius, Vector2& normal) {
    const float length = vmath::mag(a_to_b_vector);
    // Coinciding centres have no direction, so +x is used instead of dividing by 0.
    normal = length > 0 ? a_to_b_vector / length : Vector2::right();
    return length - summedRadius;
}

separation2 circle2::collideRect(const aabb2& a, Vector2 bPos, float bRadius) {
    const Vector2 nearest = a.clamp(bPos);
    const float length = vmath::mag(nearest - bPos);
    if (length <= mathr::epsilon) return {-bRadius, nearest, nearest, Vector2::right()};

    // Here the normal runs from the circle to the box, and the early return above keeps the
    // divisor away from 0.
    const Vector2 normal = (nearest - bPos) / length;
    return {length - bRadius, nearest, bPos + normal * bRadius, normal};
}

separation2 circle2::collideRect(Vector2 rectCenter, Vector2 rectHalfSize, Vector2 bPos, float bRadius) {
    return collideRect({rectCenter - rectHalfSize, rectCenter + rectHalfSize}, bPos, bRadius);
}

Vector2 circle2::randomPointInArc(float radius, float startRad, float endRad) {
    // The sum of two draws, folded at its peak, grows likelier with the distance just as the rings grow longer.
    const float half = radius * 0.5f;
    const float first = Random::range(0.0f, half);
    // With radius 4, draws of 2 and 1 sum to 3, which folds to a distance of 1.
    const float sum = first + Random::range(0.0f, half);
    return polar(Random::range(startRad, endRad), sum <= half ? sum : radius - sum);
}

Vector2 circle2::randomPointInCircle(float radius) {
    return randomPointInArc(radius, 0, mathr::twoPi);
}

Vector2 circle2::randomPointInCircle_uniform(float radius) {
    // The larger of two draws is likelier the larger it is, which spreads the distance evenly over
    // the area. The smaller divided by the larger is nearly even in 0..1 whatever the larger is,
    // so it can set the angle. The epsilon keeps that divisor above 0.
    float low = Random::range(mathr::epsilon, 1.0f);
    float high = Random::range(mathr::epsilon, 1.0f);
    if (low > high) std::swap(low, high);
    return polar(low / high * mathr::twoPi, high * radius * 0.5f);
}

bool circle2::Equals(const circle2& other) const {
    return vmath::approximately(position, other.position) && mathr::approximately(radius, other.radius);
}

std::size_t circle2::GetHashCode() const {
    return vmath::hashCode(position) ^ std::hash<float>{}(radius);
}

}  // namespace quern
