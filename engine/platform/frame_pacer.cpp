#include "engine/platform/frame_pacer.h"

#include <algorithm>

namespace engine {

int FramePacer::advance(double elapsed) {
    owed_ = std::min(owed_ + elapsed, (maxSteps + 0.75) * stepSeconds);
    if (owed_ < stepSeconds) return 0;

    // Half a step of slack, or the jitter of a 60 Hz display would alternate double and empty frames.
    const int steps = std::max(1, static_cast<int>(owed_ / stepSeconds - 0.5));
    owed_ -= steps * stepSeconds;
    return steps;
}

}  // namespace engine
