/*
 * Answers overlap, distance and ray questions for axis-aligned boxes, and ray questions for
 * planes. Boxes are kept as a centre and half a size, so most tests first derive the two corners.
 * Ray tests give a distance along the ray, or nothing on a miss.
 */
#include "engine/math/bounds.h"

#include <algorithm>
#include <cmath>

#include "engine/math/matrix.h"

namespace engine {
namespace {

bool allAtMost(Vector3 a, Vector3 b) {
    return a.x <= b.x && a.y <= b.y && a.z <= b.z;
}

Vector3 absolute(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

}  // namespace

void Bounds::encapsulate(Vector3 point) {
    encapsulate(Bounds{point, {}});
}

void Bounds::encapsulate(const Bounds& other) {
    *this = fromMinMax(engine::min(min(), other.min()), engine::max(max(), other.max()));
}

bool Bounds::contains(Vector3 point) const {
    return allAtMost(min(), point) && allAtMost(point, max());
}

bool Bounds::intersects(const Bounds& other) const {
    return allAtMost(min(), other.max()) && allAtMost(other.min(), max());
}

Vector3 Bounds::closestPoint(Vector3 point) const {
    return engine::max(min(), engine::min(point, max()));
}

std::optional<float> Bounds::raycast(const Ray& ray) const {
    // Starting at 0 leaves out what lies behind the origin: such a box has a negative leave, so
    // enter ends up greater.
    float enter = 0;
    float leave = infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = min()[axis] - ray.origin[axis];
        const float toMax = max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // A ray parallel to this pair of faces never crosses them, so it misses unless its origin
        // lies between them. This also avoids dividing by zero.
        if (speed == 0) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        // A negative direction meets the max face first, hence the inner min and max. From x = 6
        // towards -x, a box from 2 to 4 gives 4 and 2, so the ray enters at 2 and leaves at 4.
        enter = std::max(enter, std::min(toMin / speed, toMax / speed));
        leave = std::min(leave, std::max(toMin / speed, toMax / speed));
    }
    if (enter > leave) return std::nullopt;
    return enter;
}

Bounds Bounds::transformed(const Matrix4& matrix) const {
    // A turned half-axis may point to any side, so its absolute parts are added up. A quarter turn
    // about z takes extents (1, 2, 3) to (2, 1, 3).
    const auto reach = [&](int axis) { return absolute(matrix.column(axis).xyz() * extents[axis]); };
    return {matrix.transformPoint(center), reach(0) + reach(1) + reach(2)};
}

std::optional<float> Plane::raycast(const Ray& ray) const {
    const float approach = dot(normal, ray.direction);
    if (approach == 0) return std::nullopt;

    // The approach is the change in signed distance per unit travelled: 5 above the plane at -0.5
    // gives 10.
    const float along = -signedDistance(ray.origin) / approach;
    if (along < 0) return std::nullopt;
    return along;
}

}  // namespace engine
