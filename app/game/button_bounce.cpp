/*
 * Wobbles the scale of one button at a time by a timer that runs from 0 to 1. The owner has to
 * call `step` each frame, as nothing here runs by itself.
 */
#include "app/game/button_bounce.h"

#include "quern/core/ease_math.h"
#include "quern/core/rtime.h"

namespace tovemark {

namespace {

constexpr float rate = 1.5f;
constexpr engine::Vector2 stretch{0.3f, 0.1f};

}  // namespace

void buttonBounce::start(const engine::Handle<engine::Transform>& button) {
    stop();
    _button = button;
}

void buttonBounce::stop() {
    if (_button) _button->setLocalScale(engine::Vector3::one());
    _button = nullptr;
    _timer = 0;
}

void buttonBounce::step(float speed) {
    if (!_button) return;
    _timer += speed * rate * quern::rtime::smoothDelta;
    // `stop` sets the scale to exactly 1, whatever the last step left. At speed 1 and 60 frames a
    // second, a step adds 0.025, so this comes after about 40.
    if (_timer >= 1) return stop();
    _button->setLocalScale({engine::Vector2::one() + stretch * quern::easeMath::punch(_timer, 1), 1});
}

}  // namespace tovemark
