/*
 * Turns a progress into a pose by sampling the tracks of the current animation. `Play` sets up the
 * clock, `onFrame` uses up the delay and then advances it, and `pose` writes the transform. The
 * clock supplies plain progress, since each animation brings its own ease.
 */
#include "quern/tweening/ease_animator2.h"

#include <algorithm>

namespace quern {

namespace {

// Needs at least one key. With three keys, progress 0.75 lies 1.5 segments along, so it is
// halfway, before easing, from the second key to the third.
template <class Key>
Key sampleTrack(const std::vector<Key>& keys, easeType ease, float percent) {
    const int segments = static_cast<int>(keys.size()) - 1;
    // Some eases do not end on their last value, so the ends are taken as they stand.
    if (segments == 0 || percent <= 0) return keys.front();
    if (percent >= 1) return keys.back();
    const float along = percent * static_cast<float>(segments);
    // The cap keeps `segment + 1` inside the list.
    const int segment = std::min(static_cast<int>(along), segments - 1);
    const float eased = easeMath::animate(ease, along - static_cast<float>(segment), 0, 1);
    return keys[segment] + (keys[segment + 1] - keys[segment]) * eased;
}

}  // namespace

void easeAnimation2::describe(engine::TypeBuilder<easeAnimation2>& type) {
    type.field("Duration", &easeAnimation2::Duration)
        .field("Ease", &easeAnimation2::Ease)
        .field("LoopMode", &easeAnimation2::LoopMode)
        .field("Position", &easeAnimation2::Position)
        .field("X", &easeAnimation2::X)
        .field("Y", &easeAnimation2::Y)
        .field("Z", &easeAnimation2::Z)
        .field("Offset", &easeAnimation2::Offset)
        .field("Rotation", &easeAnimation2::Rotation)
        .field("Scale", &easeAnimation2::Scale);
}

void easeAnimator2::describe(engine::TypeBuilder<easeAnimator2>& type) {
    type.field("animations", &easeAnimator2::animations)
        .field("CurrentAnimation", &easeAnimator2::CurrentAnimation)
        .field("LoopMode", &easeAnimator2::_loopMode)
        .field("Delay", &easeAnimator2::Delay)
        .field("PlayReversed", &easeAnimator2::PlayReversed)
        .field("PlayOnSpawn", &easeAnimator2::PlayOnSpawn)
        .field("DisableWhenDone", &easeAnimator2::DisableWhenDone);
}

void easeAnimator2::Play(int animation, bool reversed, float delay) {
    // Throws before anything has changed, so a bad index leaves the running animation as it was.
    const easeAnimation2& chosen = animations.at(animation);
    // Set before enabling, because `onEnable` starts the current animation itself while nothing
    // has played.
    _hasPlayed = true;
    setActive(true);
    setEnabled(true);
    CurrentAnimation = animation;
    _wait = delay;
    _clock.Duration = chosen.Duration;
    _clock.LoopMode = chosen.LoopMode.value_or(_loopMode);
    _clock.start(reversed ? 1 : 0, reversed ? 0 : 1);
    pose();
}

void easeAnimator2::Stop() {
    // A ping-pong on its way back therefore lands on 0.
    SetPercent(_clock.target());
    setEnabled(false);
}

void easeAnimator2::SetPercent(float p) {
    _clock.setPercent(p);
    pose();
}

void easeAnimator2::onSpawn() {
    if (!PlayOnSpawn) return;
    // An old offset of 100 would make `pose` take a new y of 0 for a rest position of -100.
    _appliedOffset = {};  // The pool has just placed it anew.
    Play(CurrentAnimation);
}

void easeAnimator2::onEnable() {
    if (!_hasPlayed) Play(CurrentAnimation);
}

void easeAnimator2::onFrame() {
    _wait -= rtime::delta;
    if (_wait >= 0) return;
    // The part of the frame beyond the delay counts: with 0.1 s left and a frame of 0.25 s, the
    // clock moves 0.15 s. Afterwards the wait is 0, so each frame passes its whole time.
    const bool goesOn = _clock.advance(-std::exchange(_wait, 0));
    pose();
    if (goesOn) return;
    setEnabled(false);
    if (DisableWhenDone) setActive(false);
}

void easeAnimator2::pose() {
    if (animations.empty()) return;
    const easeAnimation2& now = animations.at(CurrentAnimation);
    const auto sample = [&](const auto& track, auto untouched) {
        return track.empty() ? untouched : sampleTrack(track, now.Ease, _clock.percent());
    };

    const Vector3 here = transform().localPosition();
    // Taking off the last offset finds where others have put the object: at y 50 with 50 applied,
    // the rest is 0, and an offset of 60 then gives 60, not 110.
    const Vector2 rest = sample(now.Position, here.xy() - _appliedOffset);
    // Without an offset track the old offset stays, and cancels out in the sum below.
    const Vector2 offset = sample(now.Offset, _appliedOffset);
    if (!(now.Position.empty() && now.X.empty() && now.Y.empty() && now.Z.empty() && now.Offset.empty())) {
        transform().setLocalPosition(
            {Vector2{sample(now.X, rest.x), sample(now.Y, rest.y)} + offset, sample(now.Z, here.z)});
    }
    _appliedOffset = offset;
    if (!now.Rotation.empty()) transform().setLocalEulerAngles({0, 0, sample(now.Rotation, 0.f)});
    if (!now.Scale.empty()) transform().setLocalScale({sample(now.Scale, Vector2()), transform().localScale().z});
}

}  // namespace quern
