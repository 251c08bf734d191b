#pragma once

#include <vector>

namespace engine {

class Mixer;
class TypeRegistry;

/// Registers the classes of engine/audio.
void registerAudio(TypeRegistry& types);

}  // namespace engine

/// What the frame loop and the tools ask of the sound side. Until an output is opened, nothing is decoded or mixed.
namespace engine::audio {

/// Mixed sound, as interleaved samples.
struct Recording {
    static constexpr int channels = 2;
    static constexpr int frequency = 48000;

    std::vector<float> samples;
};

/// Keeps OpenAL from trying a JACK server, whose client library brings 2 MiB of others, unless the user's
/// ALSOFT_DRIVERS says otherwise. The sound card is still reached through PulseAudio, ALSA or the rest. Call it before
/// any thread starts, since it sets the environment.
void leaveOutJack();

/// Sends the sound to the sound card. False, and silence, if there is none.
bool openDevice();

/// Mixes the frames from now on into memory instead. What is already playing joins in.
void startRecording();
Recording stopRecording();

/// The sound phase of a frame of that many real seconds.
void runFrame(float seconds);

/// Holds or resumes the sound card while the app is paused.
void setPaused(bool paused);

/// Silences every source, whatever the listener's volume. They play on unheard.
void setMuted(bool muted);
bool isMuted();

/// The open output, or null.
Mixer* mixer();

/// Closes the output and restores the listener's settings.
void reset();

}  // namespace engine::audio
