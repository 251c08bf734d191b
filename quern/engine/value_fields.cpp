/*
 * Declares which members of each geometry value the type builder sees, under which names and in
 * which order. Keep that order in step with the list forms in the header, such as `[x, y]`.
 */
#include "quern/engine/value_fields.h"

#include "engine/scene/type_builder.h"
#include "quern/core/point2.h"
#include "quern/geometry/aabb2.h"
#include "quern/geometry/arc.h"
#include "quern/geometry/circle2.h"

namespace quern {

void describeValue(engine::TypeBuilder<point2>& type) {
    type.field("x", &point2::x).field("y", &point2::y);
}

void describeValue(engine::TypeBuilder<aabb2>& type) {
    type.field("min", &aabb2::min).field("max", &aabb2::max);
}

void describeValue(engine::TypeBuilder<circle2>& type) {
    type.field("position", &circle2::position).field("radius", &circle2::radius);
}

void describeValue(engine::TypeBuilder<arc>& type) {
    type.field("angle", &arc::angle).field("extent", &arc::extent);
}

}  // namespace quern
