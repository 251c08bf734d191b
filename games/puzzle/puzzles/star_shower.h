#pragma once

#include <cmath>

namespace tovemark {

/// Whether a finished puzzle throws stars in this frame: about every other one does, while time is left.
inline bool starsAreDue(float secondsLeft) {
    constexpr float period = 0.05f;
    return secondsLeft > 0 && std::fmod(secondsLeft, period) >= period / 2;
}

}  // namespace tovemark
