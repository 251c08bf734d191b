/*
 * Plays sounds through OpenAL, with one source for each voice and one stereo buffer for each
 * Sound. start gets the buffer from bufferFor, which decodes at first need, and later calls find
 * the voice by its id. The calls act on OpenAL's current context, which open sets before it makes
 * the mixer and the destructor takes down. tidy needs regular calls, because release only marks a
 * voice and a dead Sound leaves its buffer behind.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/audio/sound.h"

namespace engine {
namespace {

/// A longer sound would stall the frame, so it is decoded on another thread and joins in when it is ready.
constexpr double longestSoundDecodedAtOnce = 3;

/// Where the two speakers stand, to either side of straight ahead, in radians.
constexpr float speakerAngle = 0.5235988f;

constexpr int loopbackChannels = 2;

// Kept outside the mixer so that a new mixer goes on counting. A Playback may still hold an id
// from the mixer before, and `has` must not take it for a new voice.
Mixer::VoiceId lastVoiceId = 0;

/// Every buffer is stereo: OpenAL passes those to the speakers unchanged, while it would place a mono one in a room.
std::vector<std::int16_t> decodeToStereo(const std::shared_ptr<const Sound>& sound) {
    const std::vector<float> samples = sound->samples();
    const auto channels = static_cast<std::size_t>(sound->channels());
    const auto toShort = [](float sample) {
        // Without the clamp, a sample such as 1.5 would not fit 16 bits, and converting it would
        // be undefined. It becomes 32767 instead.
        return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max());
    };

    std::vector<std::int16_t> stereo;
    stereo.reserve(samples.size() / channels * 2);
    // An incomplete frame at the end is left out.
    for (std::size_t frame = 0; frame + channels <= samples.size(); frame += channels) {
        stereo.push_back(toShort(samples[frame]));
        // Mono goes to both sides; of more than two channels only the first two are heard.
        stereo.push_back(toShort(samples[channels > 1 ? frame + 1 : frame]));
    }
    return stereo;
}

ALint stateOf(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

void applyPan(ALuint source, float pan) {
    // Direct channels bypass the placing of speakers, so they must be off for the angles to count.
    // Positive angles are to the left. Pan 0.5 puts the left channel straight ahead and leaves the
    // right one in place; pan 1 puts both at the right speaker.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, pan == 0 ? AL_TRUE : AL_FALSE);
    const float angles[] = {speakerAngle * (1 - 2 * std::max(pan, 0.0f)),
                            -speakerAngle * (1 + 2 * std::min(pan, 0.0f))};
    alSourcefv(source, AL_STEREO_ANGLES, angles);
}

void applySettings(ALuint source, const VoiceSettings& settings) {
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcei(source, AL_LOOPING, settings.loop);
    applyPan(source, settings.pan);

    const ALint state = stateOf(source);
    if (settings.pitch > 0) {
        alSourcef(source, AL_PITCH, settings.pitch);
        // A stopped source has reached its end and is left alone, as playing it would start it
        // over. One that began at pitch 0 is still in its initial state and starts here once the
        // pitch rises.
        if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(source);
    } else if (state == AL_PLAYING) {
        alSourcePause(source);
    }
}

// Takes ownership of the device: it is closed here if no context can be made, and by the mixer's
// destructor otherwise.
std::unique_ptr<Mixer> open(ALCdevice* device, const ALCint* attributes, bool realTime) {
    if (!device) return nullptr;

    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<Mixer>(realTime);
}

ALCdevice* currentDevice() {
    return alcGetContextsDevice(alcGetCurrentContext());
}

}  // namespace

std::unique_ptr<Mixer> Mixer::openDevice() {
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    return open(alcOpenDevice(nullptr), attributes, true);
}

std::unique_ptr<Mixer> Mixer::openLoopback(int frequency) {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FREQUENCY, frequency,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_HRTF_SOFT, ALC_FALSE,
        0};
    // clang-format on
    return open(alcLoopbackOpenDeviceSOFT(nullptr), attributes, false);
}

Mixer::~Mixer() {
    while (!voices_.empty()) stop(voices_.begin()->first);
    // The voices went first, since OpenAL will not delete a buffer that a source still uses. A
    // sound that is not decoded yet has the name 0, which OpenAL ignores.
    for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);

    ALCdevice* device = currentDevice();
    ALCcontext* context = alcGetCurrentContext();
    // A context must not be current when it is destroyed, and the device can close only after its
    // context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

Mixer::VoiceId Mixer::start(const std::shared_ptr<const Sound>& sound, double seconds, const VoiceSettings& settings) {
    const std::optional<ALuint> buffer = bufferFor(sound);
    if (!buffer) return 0;

    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return 0;

    alSourcei(source, AL_BUFFER, static_cast<ALint>(*buffer));
    // Set before applySettings, which may start the source at once. The offset counts frames: 1.5
    // s at 48000 Hz is 72000.
    alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(seconds * sound->frequency()));
    applySettings(source, settings);
    // The voice's share in the sound keeps the key in buffers_ from expiring, so tidy cannot
    // delete a buffer that is still playing.
    voices_[++lastVoiceId] = {source, sound, settings};
    return lastVoiceId;
}

Mixer::VoiceId Mixer::startStream() {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return 0;

    applyPan(source, 0);
    voices_[++lastVoiceId] = {source};
    return lastVoiceId;
}

void Mixer::append(VoiceId voice, std::span<const std::int16_t> samples, int frequency, float gain) {
    Voice& stream = voices_.at(voice);
    ALint played = 0;
    alGetSourcei(stream.source, AL_BUFFERS_PROCESSED, &played);
    // OpenAL writes the names it unqueues over the front of the list, where the same names stand,
    // as both are oldest first. With 5, 6, 7 queued and two played, 5 and 6 are deleted and 7
    // stays.
    alSourceUnqueueBuffers(stream.source, played, stream.queued.data());
    alDeleteBuffers(played, stream.queued.data());
    stream.queued.erase(stream.queued.begin(), stream.queued.begin() + played);

    ALuint& buffer = stream.queued.emplace_back();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), frequency);
    alSourceQueueBuffers(stream.source, 1, &buffer);
    alSourcef(stream.source, AL_GAIN, gain);
    // A stream that ran dry has stopped. Its old buffers were all unqueued above, so playing
    // resumes with the new one.
    if (stateOf(stream.source) != AL_PLAYING) alSourcePlay(stream.source);
}

void Mixer::change(VoiceId voice, const VoiceSettings& settings) {
    const auto entry = voices_.find(voice);
    // Sources feed their settings every time, so unchanged ones end here without a call to OpenAL.
    if (entry == voices_.end() || entry->second.settings == settings) return;

    entry->second.settings = settings;
    applySettings(entry->second.source, settings);
}

void Mixer::stop(VoiceId voice) {
    const auto entry = voices_.find(voice);
    if (entry == voices_.end()) return;

    alSourceStop(entry->second.source);
    alDeleteSources(1, &entry->second.source);
    alDeleteBuffers(static_cast<ALsizei>(entry->second.queued.size()), entry->second.queued.data());
    voices_.erase(entry);
}

void Mixer::release(VoiceId voice) {
    const auto entry = voices_.find(voice);
    if (entry == voices_.end()) return;

    entry->second.released = true;
    // A looping source would never stop by itself, and tidy would wait for it forever.
    alSourcei(entry->second.source, AL_LOOPING, AL_FALSE);
}

void Mixer::tidy() {
    for (auto entry = voices_.begin(); entry != voices_.end();) {
        // Steps on before stop erases the element, which would leave `entry` invalid.
        const auto& [id, voice] = *entry++;
        if (voice.released && stateOf(voice.source) != AL_PLAYING) stop(id);
    }

    std::erase_if(buffers_, [](const auto& entry) {
        if (!entry.first.expired()) return false;
        alDeleteBuffers(1, &entry.second.name);
        return true;
    });
}

void Mixer::setPaused(bool paused) {
    // A loopback mixer has no clock of its own and moves on only in render.
    if (!realTime_) return;

    if (paused) {
        alcDevicePauseSOFT(currentDevice());
    } else {
        alcDeviceResumeSOFT(currentDevice());
    }
}

void Mixer::render(int frames, std::vector<float>& samples) {
    const std::size_t start = samples.size();
    samples.resize(start + static_cast<std::size_t>(frames * loopbackChannels));
    alcRenderSamplesSOFT(currentDevice(), samples.data() + start, frames);
}

std::optional<ALuint> Mixer::bufferFor(const std::shared_ptr<const Sound>& sound) {
    Buffer& buffer = buffers_[sound];
    if (buffer.name != 0) return buffer.name;

    if (!buffer.decoding.valid()) {
        // A loopback mixer decodes at once whatever the length, so its output does not depend on
        // how fast a thread runs.
        const bool inBackground = realTime_ && sound->seconds() > longestSoundDecodedAtOnce;
        // The task drops its share of the sound once it has decoded. Otherwise a result that
        // nobody collects would keep the sound alive, and tidy could not remove its entry.
        buffer.decoding = std::async(inBackground ? std::launch::async : std::launch::deferred,
                                     [held = sound]() mutable { return decodeToStereo(std::exchange(held, nullptr)); });
    }
    // A deferred task reports `deferred`, not `timeout`, so it passes here and is decoded on this
    // thread by get. A sound that fails to decode gets an empty buffer and is not tried again.
    if (buffer.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return std::nullopt;

    const std::vector<std::int16_t> samples = buffer.decoding.get();
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 sound->frequency());
    return buffer.name;
}

}  // namespace engine
