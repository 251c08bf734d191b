/*
 * Moves a progress in a straight line towards the end of a leg, then lets `startNextLeg` choose
 * whether and where to go on. The ease enters when a value is sampled.
 */
#include "quern/tweening/simple_animator.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace quern {

namespace {

/// Summed frame times fall a hair short of a whole duration.
constexpr float arrivalTolerance = 1e-4f;

}  // namespace

void simpleAnimator::start(float from, float to, bool mayLoop) {
    setPercent(from);
    _target = engine::clamp01(to);
    _legsDone = 0;
    _mayLoop = mayLoop;
}

void simpleAnimator::setPercent(float percent) {
    _percent = engine::clamp01(percent);
}

bool simpleAnimator::advance(float seconds) {
    // Without a duration one step covers the whole range.
    const float step = Duration > 0 ? seconds / Duration : 1;
    const float beyond = step - std::abs(_target - _percent);
    if (beyond < -arrivalTolerance) {
        _percent = engine::moveTowards(_percent, _target, step);
        return true;
    }
    _percent = _target;
    if (!startNextLeg()) return false;
    // Time left over goes into the new leg: 0.15 too much in a ping-pong at 1 gives 0.85. One call
    // enters at most one new leg.
    if (beyond > 0) _percent = engine::moveTowards(_percent, _target, beyond);
    return true;
}

bool simpleAnimator::startNextLeg() {
    if (!_mayLoop || LoopMode == loopMode::none || (Loops != endless && _legsDone >= Loops)) return false;
    ++_legsDone;
    if (LoopMode == loopMode::pingPong) {
        _target = _target > 0 ? 0 : 1;
    } else {
        // Reverse runs from 1 to 0 after the first leg; other modes repeat the last direction.
        _target = LoopMode == loopMode::reverse || _target == 0 ? 0 : 1;
        _percent = 1 - _target;
    }
    return true;
}

float simpleAnimator::Scan(float position, float step, float delta) const {
    for (int i = 0; step > 0 && static_cast<float>(i) * step <= 1; ++i) {
        const float percent = static_cast<float>(i) * step;
        if (std::abs(sample(percent) - position) <= delta) return percent;
    }
    return 1;
}

}  // namespace quern
