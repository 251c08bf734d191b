/*
 * Each start goes through `run`, which switches the object on and shows the first value; `onFrame`
 * then moves the clock until it arrives.
 */
#include "quern/tweening/base_tweener.h"

namespace quern {

void describeValue(engine::TypeBuilder<simpleAnimator>& type) {
    type.field("Duration", &simpleAnimator::Duration)
        .field("Ease", &simpleAnimator::Ease)
        .field("LoopMode", &simpleAnimator::LoopMode)
        .field("Loops", &simpleAnimator::Loops);
}

void baseTweener::describe(engine::TypeBuilder<baseTweener>& type) {
    type.field("Tweener", &baseTweener::Tweener).field("DisableWhenDone", &baseTweener::DisableWhenDone);
}

void baseTweener::Play(float duration) {
    Tweener.Duration = duration;
    Play();
}

void baseTweener::PlayFrom(float percent, float target) {
    run(percent, target, true);
}

void baseTweener::run(float from, float to, bool mayLoop) {
    setActive(true);
    setEnabled(true);
    Tweener.start(from, to, mayLoop);
    OnAnimate();
}

void baseTweener::onFrame() {
    const bool goesOn = Tweener.advance(rtime::delta);
    // Shown before the check, so that the final value appears too.
    OnAnimate();
    if (goesOn) return;
    setEnabled(false);
    if (DisableWhenDone) setActive(false);
    // Comes last, so that a derived class can start anew here without being switched off
    // afterwards.
    OnDone();
}

}  // namespace quern
