/*
 * Sets up plane rays from a position and direction, a ray in space, or two points.
 */
#include "quern/geometry/ray2.h"

#include "engine/math/bounds.h"
#include "quern/core/mathr.h"
#include "quern/geometry/vmath.h"

namespace quern {

ray2::ray2(Vector2 origin_, Vector2 direction_) : origin(origin_) {
    setDirection(direction_);
}

// Dropping z shortens a slanted direction, so it passes through setDirection to regain unit
// length; a ray along z ends up pointing up.
ray2::ray2(const engine::Ray& ray3) : ray2(ray3.origin.xy(), ray3.direction.xy()) {}

void ray2::setDirection(Vector2 dir) {
    const float squared = vmath::sqrmag(dir);
    if (squared <= mathr::epsilon) {
        direction = Vector2::up();
    } else {
        direction = mathr::approximately(squared, 1.0f) ? dir : vmath::normalized(dir);
    }
}

float ray2::initializeLine(Vector2 a, Vector2 b) {
    origin = a;
    direction = vmath::normalized(b - a);
    return vmath::mag(b - a);
}

}  // namespace quern
