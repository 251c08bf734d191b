#pragma once

#include "quern/behaviours/quern_behaviour.h"
#include "quern/behaviours/shake_effect.h"

namespace quern {

class colorTweener;

/// Shakes a transform about its parent's origin, and flashes the screen. It is enabled only while it shakes.
class cameraShakeFlash : public quernBehaviour {
public:
    static void describe(engine::TypeBuilder<cameraShakeFlash>& type);

    /// What is left out comes from the defaults below.
    void shake(int channel) { shake(defaultShakeAmount, defaultDuration, channel); }
    void shake(float amount, float duration, int channel);
    /// Without a duration the tweener keeps its own.
    void flash(float duration = 0);
    void shakeFlash() { shakeFlash(defaultShakeAmount, defaultDuration, 0); }
    void shakeFlash(float amount, float shakeDuration, float flashDuration);

    void addShake(float shakeStartAmount, float shakeEndAmount, float minShake, float duration,
                  float oscilationInterval, shakeMode mode, easeType animationMode,
                  int channel = shakeEffect::noChannel);
    void addShakeEffect(const shakeEffect& effect);
    /// The place of the running effect on that channel, or -1.
    int indexOfTag(int tag) const;
    bool IsShaking() const { return !_runningEffects.empty() && enabled(); }
    /// Puts the shaken transform back at rest.
    void Reset();

    void cacheComponents() override;
    void onFrame() override;

    Handle<colorTweener> screenFlash;
    Handle<engine::Transform> shakeTransform;  ///< Its own by default.
    float defaultShakeAmount = 1;
    float defaultDuration = 0.6f;
    float defaultOscilationInterval = 0.02f;
    shakeMode defaultMode = shakeMode::randomPointInCircle;
    easeType defaultAnimationMode = easeType::linear;
    float globalPositionScale = 1;

private:
    engine::Transform& target() const { return shakeTransform ? *shakeTransform : transform(); }

    std::vector<shakeEffect> _runningEffects;
};

}  // namespace quern
