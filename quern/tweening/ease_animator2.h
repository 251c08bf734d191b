#pragma once

#include <optional>
#include <vector>

#include "quern/engine/component_extended.h"
#include "quern/tweening/simple_animator.h"

namespace quern {

/// Tracks of evenly spaced keys, eased from each key to the next. What has no track is left alone.
struct easeAnimation2 {
    static void describe(engine::TypeBuilder<easeAnimation2>& type);

    float Duration = 0.5f;
    easeType Ease = easeType::sineInOut;
    std::optional<loopMode> LoopMode;  ///< Replaces the animator's while this one plays.

    std::vector<Vector2> Position;  ///< Local; z is kept.
    std::vector<float> X;
    std::vector<float> Y;
    std::vector<float> Z;
    std::vector<Vector2> Offset;  ///< Added to wherever something else has put the object.
    std::vector<float> Rotation;  ///< Degrees about z, counter-clockwise.
    std::vector<Vector2> Scale;
};

/// Plays one of its animations on its own transform. It is enabled exactly while it plays, so `enabled: true` in a
/// scene file makes it play the current animation as soon as it is shown.
class easeAnimator2 : public componentExtended {
public:
    static void describe(engine::TypeBuilder<easeAnimator2>& type);

    easeAnimator2() { setEnabled(false); }

    /// Activates the object and starts that animation; its first pose shows through the delay. Throws for an index
    /// that it does not have.
    void Play(int animation) { Play(animation, PlayReversed); }
    void Play(int animation, bool reversed) { Play(animation, reversed, Delay); }
    void Play(int animation, bool reversed, float delay);
    /// Jumps to the end of the running leg and stops.
    void Stop();
    /// Poses the current animation at that progress.
    void SetPercent(float p);

    bool IsPlaying() const { return enabled(); }
    /// Whether it runs backwards right now.
    bool Reverse() const { return _clock.target() == 0; }
    loopMode LoopMode() const { return _loopMode; }
    /// Takes effect at once: `none` ends a loop at the end of the running leg.
    void setLoopMode(loopMode mode) { _clock.LoopMode = _loopMode = mode; }

    std::vector<easeAnimation2> animations;
    int CurrentAnimation = 0;
    float Delay = 0;
    bool PlayReversed = false;
    bool PlayOnSpawn = false;      ///< For pooled pop-ups, which with `DisableWhenDone` return by themselves.
    bool DisableWhenDone = false;  ///< Deactivates the object at the end.

    void onSpawn() override;

private:
    void onEnable() override;
    void onFrame() override;
    void pose();

    simpleAnimator _clock;
    loopMode _loopMode = loopMode::none;
    float _wait = 0;
    bool _hasPlayed = false;
    Vector2 _appliedOffset;
};

}  // namespace quern
