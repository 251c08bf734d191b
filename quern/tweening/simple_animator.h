#pragma once

#include "quern/core/ease_math.h"
#include "quern/core/loop_mode.h"

namespace quern {

/// The clock of a tween: a progress that runs between 0 and 1, and the ease that turns it into a value.
class simpleAnimator {
public:
    static constexpr int endless = -1;

    /// Runs from one progress to another; then, while it loops, over the whole range.
    void start(float from, float to, bool mayLoop = true);
    /// Moves on. False once it has arrived for good.
    bool advance(float seconds);

    float percent() const { return _percent; }
    void setPercent(float percent);
    /// Where the running leg ends.
    float target() const { return _target; }
    /// The eased value at a progress.
    float sample(float percent) const { return easeMath::animate(Ease, percent, 0, 1); }
    /// The first progress, in steps from 0, whose value is within `delta` of `position`; 1 when there is none.
    float Scan(float position, float step, float delta) const;

    easeType Ease = easeType::linear;
    float Duration = 1;  ///< Seconds from 0 to 1.
    loopMode LoopMode = loopMode::none;
    int Loops = endless;  ///< How many more legs follow the first.

private:
    bool startNextLeg();

    float _percent = 0;
    float _target = 1;
    int _legsDone = 0;
    bool _mayLoop = true;
};

}  // namespace quern
