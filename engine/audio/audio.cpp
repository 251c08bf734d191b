/*
 * Holds the one sound output, either the sound card or a loopback device that mixes into memory,
 * and runs it once a frame. Opening either kind closes the other first. The sources advance with
 * or without an output.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"

namespace engine {
namespace {

std::unique_ptr<Mixer> output;
// Set just while `output` is the loopback device, which is how `runFrame` knows to render.
std::optional<audio::Recording> recording;
bool allMuted = false;

void closeOutput() {
    output.reset();
    recording.reset();
}

}  // namespace

void registerAudio(TypeRegistry& types) {
    types.add<AudioClip, AudioListener, AudioSource>();
}

void audio::leaveOutJack() {
    constexpr int keepTheUsers = 0;
    setenv("ALSOFT_DRIVERS", "-jack,", keepTheUsers);  // Every backend but JACK, in OpenAL's own order.
}

bool audio::openDevice() {
    closeOutput();
    output = Mixer::openDevice();
    return output != nullptr;
}

void audio::startRecording() {
    closeOutput();
    output = Mixer::openLoopback(Recording::frequency);
    if (!output) throw std::runtime_error("OpenAL could not open its loopback device");
    // Comes after the test, so a failed opening leaves no recording behind.
    recording.emplace();
}

audio::Recording audio::stopRecording() {
    // Moved out before `closeOutput` clears it. Without a recording, `value` throws.
    Recording finished = std::move(recording).value();
    closeOutput();
    return finished;
}

void audio::runFrame(float seconds) {
    if (output) {
        // Fed before rendering, so that the mix holds this frame's sound. For 1/60 second, 800 is
        // asked for at 48000 a second.
        AudioSource::feedAll(*output);
        if (recording)
            output->render(static_cast<int>(std::lround(seconds * Recording::frequency)), recording->samples);
        output->tidy();
    }
    AudioSource::advanceAll(seconds);
}

void audio::setPaused(bool paused) {
    if (output) output->setPaused(paused);
}

void audio::setMuted(bool muted) {
    allMuted = muted;
}

bool audio::isMuted() {
    return allMuted;
}

Mixer* audio::mixer() {
    return output.get();
}

void audio::reset() {
    closeOutput();
    setMuted(false);
    AudioListener::setVolume(1);
    AudioListener::setPaused(false);
}

}  // namespace engine
