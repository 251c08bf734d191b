#pragma once

#include "quern/geometry/value_types.h"

namespace quern {

/// How two shapes lie to each other.
struct separation2 {
    float distance = 0;  ///< Between the surfaces; negative when they overlap.
    Vector2 pointA;      ///< The two contact points.
    Vector2 pointB;
    Vector2 normal;  ///< From the second shape towards the first.
};

}  // namespace quern
