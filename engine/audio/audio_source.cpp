/*
 * Keeps the timing of clips apart from the voices that make them heard. Play calls only record a
 * Playback and put the source in busySources; feedAll then starts or updates a mixer voice for
 * each Playback, and advanceAll moves the positions on by frame time and drops what has ended. A
 * Playback thus runs its course without a mixer, and one that has no voice gets one at its present
 * position on a later feed. busySources holds raw pointers, so stop has to take a source out
 * before it dies.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// The sources that have something to play.
std::vector<AudioSource*> busySources;

// A Playback that never got a voice passes 0 here, an id no voice has, so the mixer finds nothing
// to stop.
void silence(Mixer::VoiceId voice) {
    if (Mixer* mixer = audio::mixer()) mixer->stop(voice);
}

/// The sound card runs a little behind the frames, so a voice that has had its time is left to finish.
void letFinish(Mixer::VoiceId voice) {
    if (Mixer* mixer = audio::mixer()) mixer->release(voice);
}

}  // namespace

void AudioSource::describe(TypeBuilder<AudioSource>& type) {
    type.field("clip", &AudioSource::clip_)
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("loop", &AudioSource::loop_)
        .field("mute", &AudioSource::mute_)
        .field("playOnAwake", &AudioSource::playOnAwake_)
        .field("pan", &AudioSource::pan_)
        .field("spatialBlend", &AudioSource::spatialBlend_)
        .field("rolloffMode", &AudioSource::rolloffMode_)
        .field("minDistance", &AudioSource::minDistance_)
        .field("maxDistance", &AudioSource::maxDistance_)
        .field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume_)
        .field("ignoreListenerPause", &AudioSource::ignoreListenerPause_)
        .field("bypassEffects", &AudioSource::bypassEffects_)
        .field("dopplerLevel", &AudioSource::dopplerLevel_)
        .field("spread", &AudioSource::spread_)
        .field("priority", &AudioSource::priority_)
        .field("velocityUpdateMode", &AudioSource::velocityUpdateMode_);
}

AudioSource::~AudioSource() {
    stop();  // Another component's destroy hook may have started it again.
}

Handle<AudioSource> AudioSource::playClipAtPoint(const Handle<AudioClip>& clip, Vector3 position, float volume) {
    if (!clip) return nullptr;

    const auto object = SceneObject::create("One shot audio");
    object->transform().setPosition(position);

    const auto source = object->addComponent<AudioSource>();
    source->setClip(clip);
    source->setVolume(volume);
    source->play();
    // The clip's length is the right delay because a new source plays at pitch 1.
    destroy(object, clip->length());
    return source;
}

void AudioSource::playDelayed(float seconds) {
    if (!canPlay(clip_)) return;
    // The pause is lifted in either case. A paused main playback just goes on with its old
    // position and delay, and `seconds` is ignored; otherwise the clip starts anew below.
    if (std::exchange(paused_, false) && main_) return;

    // Read before stopMain, which resets it to 0. After setTime(2) on a stopped source, the first
    // play starts at 2 s and the one after it at 0.
    const double start = startPosition_;
    stopMain();
    main_ = Playback{.clip = clip_, .position = start, .delay = std::max(seconds, 0.0f)};
    enlist();
}

void AudioSource::playOneShot(const Handle<AudioClip>& clip, float volumeScale) {
    if (!canPlay(clip)) return;

    // A pause left over from an idle source would hold the new shot. If something is paused,
    // though, the shot waits along with it.
    if (!hasPlayback()) paused_ = false;
    oneShots_.push_back({.clip = clip, .volumeScale = std::max(volumeScale, 0.0f)});
    enlist();
}

void AudioSource::stop() {
    stopMain();
    for (const Playback& shot : std::exchange(oneShots_, {})) silence(shot.voice);
    paused_ = false;
    std::erase(busySources, this);
}

float AudioSource::time() const {
    return static_cast<float>(main_ ? main_->position : startPosition_);
}

void AudioSource::setTime(float seconds) {
    const double position = clamp(seconds, 0, clip_ ? clip_->length() : 0);
    if (main_) {
        main_->position = position;
        silence(main_->voice);  // The next feed starts a voice at the new place.
    } else {
        startPosition_ = position;
    }
}

int AudioSource::timeSamples() const {
    // Rounded, because a float may lie just below the time it stands for: 0.7 s at 48000 Hz would
    // truncate to 33599 instead of 33600.
    return clip_ ? static_cast<int>(std::lround(static_cast<double>(time()) * clip_->frequency())) : 0;
}

void AudioSource::setTimeSamples(int frames) {
    if (clip_) setTime(static_cast<float>(frames) / static_cast<float>(clip_->frequency()));
}

void AudioSource::setClip(const Handle<AudioClip>& clip) {
    // Setting the same clip again leaves its playback and the start position alone.
    if (clip != clip_) stopMain();
    clip_ = clip;
}

void AudioSource::onEnable() {
    if (playOnAwake_) play();
}

void AudioSource::feedAll(Mixer& mixer) {
    for (AudioSource* source : busySources) {
        if (source->main_) source->feed(mixer, *source->main_, source->loop_);
        for (Playback& shot : source->oneShots_) source->feed(mixer, shot, false);
    }
}

void AudioSource::advanceAll(float seconds) {
    for (AudioSource* source : busySources) source->advance(seconds);
    // Sources are dropped only after the loop, since erasing inside it would invalidate its
    // iterators.
    std::erase_if(busySources, [](const AudioSource* source) { return !source->hasPlayback(); });
}

bool AudioSource::canPlay(const Handle<AudioClip>& clip) const {
    return clip && clip->frameCount() > 0 && alive() && sceneObject().activeInHierarchy();
}

void AudioSource::enlist() {
    // A source listed twice would be advanced twice in a frame and run at double speed.
    if (std::ranges::find(busySources, this) == busySources.end()) busySources.push_back(this);
}

void AudioSource::stopMain() {
    if (main_) silence(main_->voice);
    main_.reset();
    startPosition_ = 0;
}

// Serves both as the voice's pitch and as the rate at which advance moves the position, so what is
// heard and what is counted stay in step. It is 0 while held.
float AudioSource::speed() const {
    const bool held = paused_ || (AudioListener::isPaused() && !ignoreListenerPause_);
    return !held && pitch_ > 0 ? pitch_ : 0;
}

float AudioSource::gain() const {
    if (mute_ || audio::isMuted()) return 0;
    return clamp01(volume_) * (ignoreListenerVolume_ ? 1 : AudioListener::volume()) * distanceGain();
}

float AudioSource::distanceGain() const {
    const auto listener = AudioListener::current();
    if (spatialBlend_ <= 0 || !listener) return 1;

    const float away = distance(transform().position(), listener->transform().position());
    if (away <= minDistance_) return 1;

    // Custom has no curve of its own and falls off like Logarithmic. With a minimum of 1 and a
    // distance of 4 that gives 0.25, and a blend of 0.5 then brings the gain to 0.625.
    const float rolledOff = rolloffMode_ == AudioRolloffMode::Linear ? 1 - inverseLerp(minDistance_, maxDistance_, away)
                                                                     : minDistance_ / away;
    return lerp(1, rolledOff, spatialBlend_);
}

void AudioSource::feed(Mixer& mixer, Playback& playback, bool loop) const {
    if (!playback.clip || playback.delay > 0) return;

    const VoiceSettings settings{gain() * playback.volumeScale, speed(), clamp(pan_, -1, 1), loop};
    // The voice can be missing because setTime silenced it, the mixer is another one, or start
    // gave 0 while the sound was being decoded. Each feed tries again from the current position,
    // so a sound that took 0.5 s to decode joins in 0.5 s late but in time.
    if (mixer.has(playback.voice)) {
        mixer.change(playback.voice, settings);
    } else if (playback.position < playback.clip->sound()->seconds()) {
        playback.voice = mixer.start(playback.clip->sound(), playback.position, settings);
    }
}

void AudioSource::advance(float seconds) {
    if (main_ && !advance(*main_, seconds, loop_)) main_.reset();
    std::erase_if(oneShots_, [&](Playback& shot) { return !advance(shot, seconds, false); });
}

bool AudioSource::advance(Playback& playback, float seconds, bool loop) const {
    if (!playback.clip) {
        silence(playback.voice);
        return false;
    }
    if (playback.delay > 0) {
        // The delay counts plain frame seconds, untouched by pitch. What a frame overshoots is not
        // carried into the position, so playing begins at the place that was set.
        if (!paused_) playback.delay -= seconds;
        return true;
    }

    const double length = playback.clip->sound()->seconds();
    playback.position += static_cast<double>(seconds) * speed();
    // Keeps the overshoot, so that loops do not drift: in a clip of 2 s, 1.95 + 0.1 wraps to 0.05.
    // The length is not 0 here, as canPlay turned away clips without frames.
    if (loop) playback.position = std::fmod(playback.position, length);
    if (playback.position < length) return true;

    letFinish(playback.voice);
    return false;
}

}  // namespace engine
