/*
 * Solves rays, closest points and bounds for boxes, capsules and triangles. Queries are turned
 * into the shape's own axes, where a box is aligned and a capsule stands upright about the origin,
 * and the answer is turned back. `nearlySame` sets the tolerance by which forms, and in the
 * simulation also poses, count as unchanged.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>

#include "engine/math/matrix.h"
#include "engine/physics/bullet.h"

// Bullet's own ray tests iterate towards an answer and round off corners and flat boxes. A finger's ray must
// agree with the picture to the pixel, so rays are solved exactly here, in the shape's own axes.

namespace engine {
namespace {

using Entry = Shape::Entry;

constexpr float roundingDistance = 1e-3f;

// A miss loses to a hit, and on a tie `a` stays, so of two triangles hit at the same distance the
// earlier one holds.
std::optional<Entry> nearer(const std::optional<Entry>& a, const std::optional<Entry>& b) {
    return !b || (a && a->distance <= b->distance) ? a : b;
}

std::optional<Entry> enterBox(const Ray& ray, Vector3 extents) {
    // The ray is inside the box while it is between both planes of all three axes: from the last
    // plane entered to the first one left. With extents of 1, a ray from (-3, 0.5, 0) along x
    // enters at 2, leaves at 4 and has the normal (-1, 0, 0).
    Entry entry{-infinity, {}};
    float exit = infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = ray.origin[axis];
        const float step = ray.direction[axis];
        // A ray parallel to these planes never crosses them, and dividing by 0 would spoil the
        // comparison. It is between them along its whole length or not at all.
        if (step == 0) {
            if (std::abs(start) > extents[axis]) return std::nullopt;
            continue;
        }

        const float nearSide = -sign(step) * extents[axis];
        exit = std::min(exit, (-nearSide - start) / step);
        if (const float distance = (nearSide - start) / step; distance > entry.distance) {
            entry = {distance, {}};
            entry.normal[axis] = -sign(step);
        }
    }
    // A negative entry means that the ray starts inside or that the box lies behind it. An entry
    // past the exit means that it left one pair of planes before reaching another.
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

/// Where `start + step * distance` first comes within `radius` of the origin.
std::optional<Entry> enterRadius(Vector3 start, Vector3 step, float radius) {
    const float speedSquared = step.lengthSquared();
    if (speedSquared == 0) return std::nullopt;

    // Finds the nearest approach, then steps back to the surface. From (-5, 0, 0) along x with
    // radius 2, the approach is at 5, the room is 4 and the entry is at 3. Dividing by the squared
    // speed lets `step` have any length, which `enterCapsule` relies on when it drops y.
    const float toNearest = -dot(start, step) / speedSquared;
    const float room = radius * radius - (start + step * toNearest).lengthSquared();
    if (room < 0) return std::nullopt;

    const float distance = toNearest - std::sqrt(room / speedSquared);
    if (distance < 0) return std::nullopt;
    return Entry{distance, (start + step * distance).normalized()};
}

Vector3 closestInCapsule(Vector3 point, float radius, float halfLength) {
    const Vector3 onLine{0, clamp(point.y, -halfLength, halfLength), 0};
    // A point inside is returned unchanged, bit for bit, because callers compare the result with
    // it to learn that it is inside.
    return distance(point, onLine) <= radius ? point : onLine + (point - onLine).normalized() * radius;
}

std::optional<Entry> enterCapsule(const Ray& ray, float radius, float halfLength) {
    // Must come first: a start in the middle part can lie outside both end balls, whose surfaces
    // would then be reported from within.
    if (closestInCapsule(ray.origin, radius, halfLength) == ray.origin) return std::nullopt;

    // Without y the side is a circle, and the distance still counts along the full ray. A hit
    // beyond the straight part is no entry, so the balls at the ends decide. A ray along the axis
    // has no sideways step and goes straight to them.
    const auto side = enterRadius(ray.origin.withY(0), ray.direction.withY(0), radius);
    if (side && std::abs(ray.pointAt(side->distance).y) <= halfLength) return side;

    const Vector3 end{0, halfLength, 0};
    return nearer(enterRadius(ray.origin - end, ray.direction, radius),
                  enterRadius(ray.origin + end, ray.direction, radius));
}

std::optional<Entry> enterTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 normal = cross(b - a, c - a);
    const float approach = dot(normal, ray.direction);
    // Zero for a ray parallel to the triangle and for a triangle without area, which has no
    // normal.
    if (approach == 0) return std::nullopt;

    const float distance = dot(normal, a - ray.origin) / approach;
    const Vector3 point = ray.pointAt(distance);
    // On the inner side of an edge or exactly on it, so a ray at the seam of two triangles is not
    // lost between them.
    const auto within = [&](Vector3 from, Vector3 to) { return dot(cross(to - from, point - from), normal) >= 0; };
    if (distance < 0 || !within(a, b) || !within(b, c) || !within(c, a)) return std::nullopt;
    // The normal is made to face the ray's origin, so triangles are hit from both sides.
    return Entry{distance, normal / (normal.length() * -sign(approach))};
}

std::optional<Entry> enterTriangles(const Ray& ray, const std::vector<Vector3>& corners) {
    std::optional<Entry> first;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        first = nearer(first, enterTriangle(ray, corners[i], corners[i + 1], corners[i + 2]));
    }
    return first;
}

}  // namespace

Bounds Shape::bounds() const {
    const Matrix4 placement = Matrix4::trs(center, rotation, Vector3::one());
    if (kind == Kind::Box) return Bounds{{}, extents}.transformed(placement);

    if (kind == Kind::Capsule) {
        // Bounding the turned line and widening it afterwards fits closer than turning a box
        // around the whole capsule, as a ball has the same bounds however it is turned.
        Bounds line = Bounds{{}, {0, halfLength, 0}}.transformed(placement);
        line.expand(2 * radius);
        return line;
    }

    // Starts at a real corner, because the shape's center may lie outside them all. Without
    // corners the bounds are just the center.
    Bounds around{corners.empty() ? center : placement.transformPoint(corners.front()), {}};
    for (const Vector3& corner : corners) around.encapsulate(placement.transformPoint(corner));
    return around;
}

std::optional<Entry> Shape::raycast(const Ray& ray) const {
    // Moving and turning keep lengths, so the distance found here holds in the world and only the
    // normal has to be turned back.
    const Ray local(rotation.inverse() * (ray.origin - center), rotation.inverse() * ray.direction);
    std::optional<Entry> entry = kind == Kind::Box       ? enterBox(local, extents)
                                 : kind == Kind::Capsule ? enterCapsule(local, radius, halfLength)
                                                         : enterTriangles(local, corners);
    if (entry) entry->normal = rotation * entry->normal;
    return entry;
}

Vector3 Shape::closestPoint(Vector3 point) const {
    const Vector3 local = rotation.inverse() * (point - center);
    const Vector3 closest = kind == Kind::Box       ? Bounds{{}, extents}.closestPoint(local)
                            : kind == Kind::Capsule ? closestInCapsule(local, radius, halfLength)
                                                    : closestInHull(local, corners);
    // Returning the given point itself spares it the rounding of the way there and back.
    return closest == local ? point : center + rotation * closest;
}

bool Shape::hasFormOf(const Shape& other) const {
    return kind == other.kind && nearlySame(extents, other.extents) &&
           nearlySame({radius, halfLength, 0}, {other.radius, other.halfLength, 0}) &&
           std::ranges::equal(corners, other.corners, nearlySame);
}

bool nearlySame(Vector3 a, Vector3 b) {
    // Compares squares to save the root. An offset of 0.0005 on each axis gives 7.5e-7 and passes;
    // 0.0006 gives 1.08e-6 and does not.
    return (a - b).lengthSquared() <= roundingDistance * roundingDistance;
}

}  // namespace engine
