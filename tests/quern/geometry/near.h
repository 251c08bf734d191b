#pragma once

#include <gtest/gtest.h>

#include "engine/math/vector.h"

namespace quern {

/// Compares vectors within the precision of the framework's sine and arc functions.
inline testing::AssertionResult near(engine::Vector3 actual, engine::Vector3 expected) {
    if (engine::distance(actual, expected) < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << actual.x << ", " << actual.y << ", " << actual.z;
}

inline testing::AssertionResult near(engine::Vector3 actual, float x, float y) {
    return near(actual, {x, y, 0});
}

}  // namespace quern
