#pragma once

#include "quern/engine/component_extended.h"
#include "quern/tweening/simple_animator.h"

namespace quern {

/// Runs one eased value from 0 to 1 or back; a derived class shows it. It is enabled exactly while it plays, so
/// `enabled: true` in a scene file makes it play as soon as it is shown. Every way of starting activates its object.
class baseTweener : public componentExtended {
public:
    static void describe(engine::TypeBuilder<baseTweener>& type);

    baseTweener() { setEnabled(false); }

    /// From the start, with its loops, showing the first value at once.
    void Play() { PlayFrom(0, 1); }
    void Play(float duration);
    void PlayFrom(float percent, float target);
    /// Once from 0 to 1, or from 1 to 0.
    void In() { run(0, 1, false); }
    void Out() { run(1, 0, false); }

    bool IsPlaying() const { return enabled(); }
    float CurrentValue() const { return Tweener.sample(Tweener.percent()); }

    simpleAnimator Tweener;
    bool DisableWhenDone = false;  ///< Deactivates the object at the end.

    void onFrame() override;

protected:
    /// `CurrentValue` has changed.
    virtual void OnAnimate() {}
    virtual void OnDone() {}

private:
    void run(float from, float to, bool mayLoop);
};

void describeValue(engine::TypeBuilder<simpleAnimator>& type);

}  // namespace quern
