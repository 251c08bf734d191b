#pragma once

#include "quern/render/sprite.h"

namespace quern {

class spriteAnimated;

/// Told what an animated sprite plays. It may start another animation from inside a call.
class iSpriteAnimationListener {
public:
    virtual ~iSpriteAnimationListener() = default;

    /// An animation was started or switched to.
    virtual void OnAnimationPlay(spriteAnimated& /*sender*/) {}
    /// Another frame is shown.
    virtual void OnAnimationFrame(spriteAnimated& /*sender*/, int /*frame*/) {}
    virtual void OnAnimationLooped(spriteAnimated& /*sender*/) {}
    /// It ended with no loop, queued or next animation left.
    virtual void OnAnimationEnd(spriteAnimated& /*sender*/) {}
    /// `stop` was called.
    virtual void OnPlaybackStopped(spriteAnimated& /*sender*/) {}
};

/// A sprite that plays its type's animations. It plays exactly while the component is enabled.
class spriteAnimated : public sprite {
public:
    /// No frame is shown for fewer seconds.
    static constexpr float minFrameTime = 0.0001f;

    /// An animation that waits its turn.
    struct animationQueued {
        int Index = 0;
        int Loops = 0;
        loopMode LoopType = loopMode::none;
        float SpeedScale = 0;
        std::optional<spriteFlags> Flags;  ///< Replace the sprite's when it starts.
    };

    static void describe(engine::TypeBuilder<spriteAnimated>& type);

    /// Stops playing, and makes the type's first animation the current one without starting it.
    void setType(Handle<quern::spriteType> type) override;
    using sprite::setType;

    // Starting. An index that the type lacks gives false and changes nothing; a name that it lacks throws.

    bool playAnim(int index);
    bool playAnim(int index, float speedScale);
    /// With a loop count and mode in place of the animation's own.
    bool playAnim(int index, float speedScale, int loops, loopMode loop);
    bool playAnim(std::string_view id) { return playAnim(indexOf(id)); }
    bool playAnim(std::string_view id, float speedScale) { return playAnim(indexOf(id), speedScale); }
    bool playAnim(std::string_view id, float speedScale, int loops, loopMode loopType, bool queued = false);
    /// Goes on at the same frame number of another animation.
    bool switchAnim(int index);
    bool switchAnim(std::string_view id) { return switchAnimInternal(_spriteType->findAnim(id), _currentFrameIndex); }

    // Queueing. A queued animation starts at the first end with no counted loops left.

    /// Queues it and makes sure that the sprite is playing.
    bool playAnimQueued(int index, float speedScale, int loops, loopMode loop, bool queued = true);
    void setNextAnim(int index) { setNextAnim(index, _animationSpeedScale); }
    void setNextAnim(int index, float speedScale);
    void setNextAnim(int index, float speedScale, int loops, loopMode loopType, std::optional<spriteFlags> flags = {});
    void setNextAnim(std::string_view id) { setNextAnim(indexOf(id)); }
    void setNextAnim(std::string_view id, float speedScale) { setNextAnim(indexOf(id), speedScale); }
    void setNextAnim(std::string_view id, float speedScale, int loops, loopMode loopType,
                     std::optional<spriteFlags> flags = {});
    /// Starts the queued animation now, or else stops.
    void playQueued();
    bool HasQueuedAnimation() const { return _queuedAnim.has_value(); }
    void DequeuAnim() { _queuedAnim.reset(); }

    // Showing a frame, which neither starts nor stops it. Frame numbers are clamped.

    bool setAnimationIndex(int index, int frame = 0);
    bool setAnimation(std::string_view id, int frame = 0);
    void setFrame(int frame) { setFrameInternal(_currentAnim, frame); }
    using sprite::setFrame;
    void setFrameInternal(const Handle<spriteAnimation>& anim, int frame);
    using sprite::setFrameInternal;
    void setEndFrame() { setFrame(EndFrameIndex()); }
    void setPlaybackPercent(float percent);
    /// Shows the frame of that many seconds into the current animation.
    void sample(float time);
    /// Shows the current frame unless it was the last one shown, or in any case.
    void updateAnimFrame() { updateAnimFrame(_currentAnim, _currentFrameIndex); }
    void updateAnimFrameForced() { updateAnimFrameForced(_currentAnim, _currentFrameIndex); }

    // Playback

    /// Goes back to the loop start frame, or else to the start, which is the last frame when playing backward.
    void rewind() { rewind(_currentAnim ? _currentAnim->loopCycles() : _loops); }
    void rewind(int loops);
    void rewind(int loops, loopMode loopType);
    void rewind(int loops, loopMode loopType, int toFrame);
    /// Pauses or resumes.
    void setPlaying(bool state) { setEnabled(state && _currentAnim); }
    /// Drops the queue and shows frame 0.
    void stop();
    /// Moves on by `t` seconds, backward when negative. True when the animation has ended.
    bool stepAnim(float t);

    /// Takes over the speed, time and frame of another; with its animation; with its tint and flags.
    void syncPlayback(const spriteAnimated& source);
    void syncPlaybackAndAnim(const spriteAnimated& source);
    void syncPlaybackAndProperties(const spriteAnimated& source);
    /// Keeps pace with one whose animation has another length.
    void syncPlaybackScaled(const spriteAnimated& source);

    bool IsAnimating() const { return enabled() && _currentAnim; }
    /// Negative plays backward.
    float AnimationSpeedScale() const { return _animationSpeedScale; }
    void setAnimationSpeedScale(float scale) { _animationSpeedScale = scale; }
    /// True is forward.
    bool AnimationDirection() const { return _animationSpeedScale >= 0; }
    void setAnimationDirection(bool forward);
    /// The loops that are left; -1 for no end.
    int Loops() const { return _loops; }
    void setLoops(int loops) { _loops = std::max(loops, -1); }
    loopMode LoopType() const { return _loopMode; }
    void setLoopType(loopMode mode) { _loopMode = mode; }

    const Handle<spriteAnimation>& CurrentAnimation() const { return _currentAnim; }
    bool HasAnimation() const { return static_cast<bool>(_currentAnim); }
    int CurrentAnimationIndex() const { return _currentAnimIndex; }
    int CurrentFrameIndex() const { return _currentFrameIndex; }
    int CurrentFrameCount() const { return _currentAnim ? _currentAnim->frameCount() : 0; }
    int EndFrameIndex() const { return _currentAnim ? _currentAnim->frameCount() - 1 : 0; }
    /// Seconds played since the last rewind, and how far into its round that is in 0..1.
    float CurrentAnimationTime() const { return _timer; }
    float CurrentTimePercent() const { return _currentAnim ? _currentAnim->getPercent(_timer) : 0; }
    /// How long the current frame is shown.
    float NextFrameTime() const { return _nextFrameTick; }
    /// These need a current animation.
    float TimeLeft() const { return _currentAnim->getTotalTime() - _timer; }
    int CurrentFrameEvent() const { return _currentAnim->getFrameEvent(_currentFrameIndex); }
    Vector2 CurrentFrameOffset() const { return _currentAnim->getFrameOffset(_currentFrameIndex); }
    void GetCurrentFrameData(float& length, Vector2& offset, int& eventId) const;

    /// Shows the frame that a clip wrote into the field "frame".
    void updateAnimatedProperties() override;
    bool tryInitialize() override;
    void clone(iCloneable* source) override;
    xmlNode toXml() const override;
    void fromXml(const xmlNode& node) override;

    void onFrame() override;

    /// Whoever sets it clears it before going away.
    iSpriteAnimationListener* Listener = nullptr;

protected:
    /// Whether a type change leaves the component enabled, for a first frame that has something to start.
    virtual bool awaitsAutoPlay() const { return false; }

private:
    int indexOf(std::string_view id) const { return _spriteType->findAnimationIndex(id); }
    Handle<spriteAnimation> tryGetAnim(int index) const;
    void updateAnimFrame(const Handle<spriteAnimation>& anim, int frame);
    void updateAnimFrameForced(const Handle<spriteAnimation>& anim, int frame);
    bool switchAnimInternal(Handle<spriteAnimation> anim, int frame);
    bool playAnimInternal(Handle<spriteAnimation> anim);
    void playQueuedInternal();
    /// Handles an end that a step ran over. True when nothing follows.
    bool reachEnd(bool forward);
    void onLoop(bool forward);
    void playNext();

    float _animationSpeedScale = 1;
    float _animatorFrame = 0;
    int _currentAnimIndex = -1;
    int _currentFrameIndex = 0;
    int _lastFrameIndex = -1;  ///< The one last shown; -1 lets any be shown.
    Handle<spriteAnimation> _currentAnim;
    float _ticker = 0;  ///< Time gathered toward the next frame.
    float _timer = 0;
    float _nextFrameTick = 0;
    int _loops = -1;
    loopMode _loopMode = loopMode::loop;
    std::optional<animationQueued> _queuedAnim;
};

}  // namespace quern
