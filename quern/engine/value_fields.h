#pragma once

// Lets the core library's value types be declared fields: `[x, y]`, `[[minX, minY], [maxX, maxY]]` and so on.

#include "engine/scene/object.h"

namespace quern {

struct aabb2;
struct arc;
struct circle2;
struct point2;

void describeValue(engine::TypeBuilder<point2>& type);
void describeValue(engine::TypeBuilder<aabb2>& type);
void describeValue(engine::TypeBuilder<circle2>& type);
void describeValue(engine::TypeBuilder<arc>& type);

}  // namespace quern
