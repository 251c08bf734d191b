#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// How one clip is playing on one `Animation`.
class AnimationState : public Object {
public:
    explicit AnimationState(const Handle<AnimationClip>& source);

    const std::string& name() const override { return name_; }
    float length() const { return length_; }
    /// Time in clip lengths.
    float normalizedTime() const { return length_ > 0 ? time / length_ : 0; }
    void setNormalizedTime(float fraction) { time = fraction * length_; }

    Handle<AnimationClip> clip;
    float time = 0;
    float speed = 1;
    float weight = 0;
    WrapMode wrap;
    bool enabled = false;

private:
    friend class Animation;

    void halt() {
        enabled = false;
        time = weight = fadeRate_ = 0;
    }

    std::string name_;
    float length_;
    float fadeTarget_ = 0;
    float fadeRate_ = 0;        ///< Weight per second; 0 when not fading.
    std::vector<int> targets_;  ///< For each track, the index of what it drives.
};

enum class AnimationCullingType { AlwaysAnimate, BasedOnRenderers, BasedOnClipBounds, BasedOnUserBounds };

/// Plays named clips on its object and the objects below it, after the frame hooks and before the late ones.
class Animation : public Component {
public:
    static constexpr float defaultFade = 0.3f;

    static void describe(TypeBuilder<Animation>& type);

    Animation();
    ~Animation() override;

    /// The state of the clip of that name, or of the default clip; none for an unknown name.
    Handle<AnimationState> state(std::string_view clipName = {});
    std::vector<Handle<AnimationState>> states();
    void addClip(const Handle<AnimationClip>& added);

    /// Plays the clip alone; one that is playing goes on. False for an unknown name.
    bool play(std::string_view clipName = {});
    /// Fades the clip in and all others out.
    void crossFade(std::string_view clipName, float duration = defaultFade);
    /// Starts the clip when those playing have ended.
    void playQueued(std::string_view clipName) { crossFadeQueued(clipName, 0); }
    void crossFadeQueued(std::string_view clipName, float duration = defaultFade);
    /// Stops and rewinds one clip, or all of them and the queue.
    void stop(std::string_view clipName = {});
    void rewind(std::string_view clipName = {});
    /// Whether that clip, or any, is playing.
    bool isPlaying(std::string_view clipName = {}) const;
    /// Applies the states as they stand, without advancing them.
    void sample();
    /// The first track of its clips that drives nothing on this tree, as "clip 'name' finds no 'path:property'".
    std::string findUnboundTrack();

    Handle<AnimationClip> clip;  ///< The default clip; the first of `clips` when none.
    std::vector<Handle<AnimationClip>> clips;
    bool playAutomatically = true;

    /// Settings that files carry; clips play the same whatever they say.
    bool animatePhysics = false;
    AnimationCullingType cullingType = AnimationCullingType::AlwaysAnimate;

    void onEnable() override;
    void onLateFrame() override;

private:
    struct Target;
    struct Queued {
        std::string clipName;
        float fade;
    };

    void onDeactivated() override { stop(); }
    void makeStates();
    void bind(AnimationState& playing);
    void advance(AnimationState& playing);
    void startQueued();

    std::deque<AnimationState> states_;
    std::vector<Target> targets_;
    std::vector<Queued> queue_;
};

}  // namespace engine
