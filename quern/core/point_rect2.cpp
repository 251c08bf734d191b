/*
 * Builds cell rectangles from floats, and clips, hashes and prints them.
 */
#include "quern/core/point_rect2.h"

namespace quern {

pointRect2::pointRect2(float x, float y, float width, float height) {
    // Corner and size are floored separately: x 0.5 with width 1.5 spans 0 to 1, and width -1.5
    // becomes -2 and spans -2 to 0.
    const point2 corner(x, y);
    point2::minMax(corner, corner + point2(width, height), min, max);
}

void pointRect2::clampInRegion(pointRect2& rectToClamp, point2 min, point2 max) {
    rectToClamp.min = point2::max(rectToClamp.min, min);
    rectToClamp.max = point2::min(rectToClamp.max, max);
}

int pointRect2::GetHashCode() const {
    return static_cast<int>(std::int64_t{min.GetHashCode()} + max.GetHashCode());
}

std::string pointRect2::ToString() const {
    return "{" + min.ToString() + " " + max.ToString() + "}";
}

}  // namespace quern
