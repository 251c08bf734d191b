/*
 * Eases the object's scale down frame by frame and then deactivates it, so that the next
 * activation starts the routine afresh.
 */
#include "app/components/shrinking_square_transition.h"

#include "quern/core/ease_math.h"

namespace tovemark {

void shrinkingSquareTransition::describe(engine::TypeBuilder<shrinkingSquareTransition>& type) {
    type.field("Duration", &shrinkingSquareTransition::Duration);
}

engine::Routine shrinkingSquareTransition::shrink() {
    for (float time = 0; time < Duration; time += quern::rtime::delta) {
        const float scale = quern::easeMath::quadIn(time / Duration, 1, 0);
        transform().setLocalScale({scale, scale, 1});
        co_await engine::nextFrame();
    }
    // The loop ends before a scale of 0 is set, so this takes away the last remnant.
    setActive(false);
}

}  // namespace tovemark
