#include "quern/core/ray_segment2.h"

#include <array>

namespace quern::stepDirectionHelper {
namespace {

/// One step for each `stepDirection2`, in the order of its values.
constexpr std::array<point2, 9> steps{{{0, 0}, {-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

}  // namespace

point2 getDirection(stepDirection2 direction, int distance) {
    const auto index = static_cast<std::size_t>(direction);
    return index < steps.size() ? steps[index] * distance : point2::zero;
}

bool isStraightStep(stepDirection2 direction) {
    return direction <= stepDirection2::southEast && point2::absComponents(getDirection(direction, 1)) <= 1;
}

}  // namespace quern::stepDirectionHelper
