#pragma once

#include <array>

namespace vantu::TimeX {

using Factors = std::array<float, 256>;

/// Speed factors for callers to change, all 1 at first. Slot 0 is the camera zoom's.
Factors& timeScale();

/// Sets them all to 1 again.
void NormalizeAllTimeScales();

}  // namespace vantu::TimeX
