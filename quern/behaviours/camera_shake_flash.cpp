/*
 * Sums all running shakes into one local offset and rotation each frame, and plays a tweener for
 * flashes. Every shake passes through addShakeEffect(), which replaces the running effect of the
 * same channel, or appends it and enables the component. onFrame() advances the effects, drops
 * those that have ended and disables the component when none is left.
 */
#include "quern/behaviours/camera_shake_flash.h"

#include <algorithm>

#include "quern/engine/extensions/transform_extensions.h"
#include "quern/tweening/color_tweener.h"

namespace quern {

namespace {

// With a fixed channel, a new shakeFlash() replaces the shake of the one before instead of piling
// on top of it.
constexpr int shakeFlashChannel = -1;

}  // namespace

void cameraShakeFlash::describe(engine::TypeBuilder<cameraShakeFlash>& type) {
    using self = cameraShakeFlash;
    type.base<componentExtended>()
        .alias("Quern.Plinth.Behaviours.CameraShakeFlash")
        .field("screenFlash", &self::screenFlash)
        .field("shakeTransform", &self::shakeTransform)
        .field("defaultShakeAmount", &self::defaultShakeAmount)
        .field("defaultDuration", &self::defaultDuration)
        .field("defaultOscilationInterval", &self::defaultOscilationInterval)
        .field("defaultMode", &self::defaultMode)
        .field("defaultAnimationMode", &self::defaultAnimationMode)
        .field("globalPositionScale", &self::globalPositionScale);
}

void cameraShakeFlash::shake(float amount, float duration, int channel) {
    // The end amount and the minimum are both 0, so the shake fades from the full amount to
    // nothing.
    addShake(amount, 0, 0, duration, defaultOscilationInterval, defaultMode, defaultAnimationMode, channel);
}

void cameraShakeFlash::flash(float duration) {
    if (!screenFlash) return;

    if (duration > 0) {
        screenFlash->Play(duration);
    } else {
        screenFlash->Play();
    }
}

void cameraShakeFlash::shakeFlash(float amount, float shakeDuration, float flashDuration) {
    shake(amount, shakeDuration, shakeFlashChannel);
    flash(flashDuration);
}

void cameraShakeFlash::addShake(float shakeStartAmount, float shakeEndAmount, float minShake, float duration,
                                float oscilationInterval, shakeMode mode, easeType animationMode, int channel) {
    shakeEffect effect(duration);
    effect.shakeStartAmount = shakeStartAmount;
    effect.shakeEndAmount = shakeEndAmount;
    effect.minShake = minShake;
    effect.oscilationInterval = oscilationInterval;
    effect.direction = {};
    effect.mode = mode;
    effect.animationMode = animationMode;
    effect.channel = channel;
    // The constructor started the jump timer from the default interval; this starts it from the
    // interval just set.
    effect.reset();
    addShakeEffect(effect);
}

void cameraShakeFlash::addShakeEffect(const shakeEffect& effect) {
    // Effects without a channel all carry noChannel, so the search can find one of them. The
    // second test lets them run side by side.
    if (const int slot = indexOfTag(effect.channel); slot >= 0 && effect.channel != shakeEffect::noChannel) {
        _runningEffects[slot] = effect;
    } else {
        _runningEffects.push_back(effect);
        setEnabled(true);
    }
}

int cameraShakeFlash::indexOfTag(int tag) const {
    const auto found = std::ranges::find(_runningEffects, tag, &shakeEffect::channel);
    return found == _runningEffects.end() ? -1 : static_cast<int>(found - _runningEffects.begin());
}

void cameraShakeFlash::Reset() {
    plinthExtensions::resetLocal(target());
}

void cameraShakeFlash::cacheComponents() {
    quernBehaviour::cacheComponents();
    // target() falls back to the component's own transform, so an unset field now names that one
    // and a set field stays as it is.
    shakeTransform = &target();
}

void cameraShakeFlash::onFrame() {
    Vector3 offset;
    Quaternion turn;
    for (std::size_t i = 0; i < _runningEffects.size();) {
        shakeEffect& effect = _runningEffects[i];
        if (effect.update(rtime::smoothDelta)) {
            // The last effect fills the gap and i stays put, so the moved one is still updated
            // this frame. If A ends in A, B, C, then C goes to place 0 and is next.
            effect = _runningEffects.back();
            _runningEffects.pop_back();
        } else {
            offset += effect.offset;
            turn = turn * effect.rotationOffset;
            ++i;
        }
    }

    // The position is overwritten, not added to, so a resting place away from the origin belongs
    // on a parent. When the last effect has ended, the sums are still at their start values, which
    // puts the target at rest before the component is disabled.
    target().setLocalPosition(offset * globalPositionScale);
    target().setLocalRotation(turn);
    if (_runningEffects.empty()) setEnabled(false);
}

}  // namespace quern
