#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class Mixer;

enum class AudioRolloffMode { Logarithmic, Linear, Custom };
enum class AudioVelocityUpdateMode { Auto, Fixed, Dynamic };

/// Plays one clip, and any number of one-shots over it. Playing is timed by the frames, so it runs the same with
/// and without a sound card. It stops when the source is disabled or its object deactivated.
class AudioSource : public Component {
public:
    static void describe(TypeBuilder<AudioSource>& type);

    ~AudioSource() override;

    /// Plays a clip from a new object, "One shot audio", that is destroyed when the clip has ended.
    static Handle<AudioSource> playClipAtPoint(const Handle<AudioClip>& clip, Vector3 position, float volume = 1);

    /// Starts the clip anew, or resumes it after `pause`. Does nothing without a clip or on an inactive object.
    void play() { playDelayed(0); }
    void playDelayed(float seconds);

    /// Plays a clip once at the source's volume times `volumeScale`, without disturbing what else it plays.
    void playOneShot(const Handle<AudioClip>& clip, float volumeScale = 1);

    /// Ends the clip and the one-shots, and rewinds.
    void stop();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    /// True from `play` on, also during the delay, at pitch 0, while muted and for a one-shot; false while paused.
    bool isPlaying() const { return !paused_ && hasPlayback(); }

    /// The place in the clip, in seconds. Set while stopped, it is where the next `play` starts.
    float time() const;
    void setTime(float seconds);
    int timeSamples() const;
    void setTimeSamples(int frames);

    const Handle<AudioClip>& clip() const { return clip_; }

    /// Another clip ends the one that is playing.
    void setClip(const Handle<AudioClip>& clip);

    /// 0..1.
    float volume() const { return volume_; }
    void setVolume(float value) { volume_ = clamp01(value); }

    /// The playing speed, from 0 up.
    float pitch() const { return pitch_; }
    void setPitch(float value) { pitch_ = value; }

    bool loop() const { return loop_; }
    void setLoop(bool value) { loop_ = value; }

    bool mute() const { return mute_; }
    void setMute(bool value) { mute_ = value; }

    /// Whether it plays each time it becomes enabled and active. Off by default.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool value) { playOnAwake_ = value; }

    /// From -1, left, to 1, right.
    float pan() const { return pan_; }
    void setPan(float value) { pan_ = value; }

    /// How much the distance to the listener matters, 0..1. At 0, the default, there is no roll-off.
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float value) { spatialBlend_ = value; }

    /// Linear falls from full at the minimum distance to silence at the maximum; the others go as minimum / distance.
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    void setRolloffMode(AudioRolloffMode value) { rolloffMode_ = value; }
    float minDistance() const { return minDistance_; }
    void setMinDistance(float value) { minDistance_ = value; }
    float maxDistance() const { return maxDistance_; }
    void setMaxDistance(float value) { maxDistance_ = value; }

    bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
    void setIgnoreListenerVolume(bool value) { ignoreListenerVolume_ = value; }
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void setIgnoreListenerPause(bool value) { ignoreListenerPause_ = value; }

    // These are kept for those who store a source's settings. They do not change the sound.
    bool bypassEffects() const { return bypassEffects_; }
    void setBypassEffects(bool value) { bypassEffects_ = value; }
    float dopplerLevel() const { return dopplerLevel_; }
    void setDopplerLevel(float value) { dopplerLevel_ = value; }
    float spread() const { return spread_; }
    void setSpread(float value) { spread_ = value; }
    int priority() const { return priority_; }
    void setPriority(int value) { priority_ = value; }
    AudioVelocityUpdateMode velocityUpdateMode() const { return velocityUpdateMode_; }
    void setVelocityUpdateMode(AudioVelocityUpdateMode value) { velocityUpdateMode_ = value; }

    void onEnable() override;
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

    /// For the engine: makes the mixer sound like the sources, and moves them on in time.
    static void feedAll(Mixer& mixer);
    static void advanceAll(float seconds);

protected:
    void onDeactivated() override { stop(); }

private:
    struct Playback {
        Handle<AudioClip> clip;
        double position = 0;
        double delay = 0;
        float volumeScale = 1;
        std::uint64_t voice = 0;
    };

    bool hasPlayback() const { return main_ || !oneShots_.empty(); }
    bool canPlay(const Handle<AudioClip>& clip) const;
    void enlist();
    void stopMain();
    float speed() const;
    float gain() const;
    float distanceGain() const;
    void feed(Mixer& mixer, Playback& playback, bool loop) const;
    void advance(float seconds);

    /// False when the playback is over.
    bool advance(Playback& playback, float seconds, bool loop) const;

    Handle<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    float pan_ = 0;
    float spatialBlend_ = 0;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    bool ignoreListenerVolume_ = false;
    bool ignoreListenerPause_ = false;
    bool bypassEffects_ = false;
    float dopplerLevel_ = 1;
    float spread_ = 0;
    int priority_ = 128;
    AudioVelocityUpdateMode velocityUpdateMode_ = AudioVelocityUpdateMode::Auto;

    std::optional<Playback> main_;
    std::vector<Playback> oneShots_;
    double startPosition_ = 0;
    bool paused_ = false;
};

}  // namespace engine
