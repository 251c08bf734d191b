/*
 * Turns sound files into clips and answers questions about a clip from the Sound it holds. The
 * loader builds a Sound from the file it finds, the public constructor shown here builds one from
 * samples in memory, and the getters forward to that shared, constant Sound.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/audio/sound.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// The empty clips need some frequency, as Sound's constructor throws for one below 1.
constexpr int silentFrequency = 48000;

Handle<Object> loadClip(std::string_view path) {
    const auto file = Resources::findFile(path, {".ogg", ".wav", ".flac"});
    // A missing file gives a null handle, while an unreadable one gives a clip of no frames, which
    // AudioSource::canPlay turns away.
    if (!file) return nullptr;

    try {
        Resources::checkFile(*file);
        return create<AudioClip>(std::make_shared<const Sound>(*file));
    } catch (const DataError& error) {
        logError(fmt::format("Could not read the sound {}", error.what()));
        return create<AudioClip>(std::vector<float>{}, 1, silentFrequency);
    } catch (const std::runtime_error& error) {
        // A sound that cannot be read is silent, and the rest goes on.
        logError(error.what());
        return create<AudioClip>(std::vector<float>{}, 1, silentFrequency);
    }
}

}  // namespace

void AudioClip::describe(TypeBuilder<AudioClip>& type) {
    type.loader(loadClip, {".ogg", ".wav", ".flac"});
}

AudioClip::AudioClip(std::vector<float> samples, int channels, int frequency)
    : sound_(std::make_shared<const Sound>(std::move(samples), channels, frequency)) {}

float AudioClip::length() const {
    return static_cast<float>(sound_->seconds());
}

int AudioClip::frameCount() const {
    return sound_->frameCount();
}

int AudioClip::channels() const {
    return sound_->channels();
}

int AudioClip::frequency() const {
    return sound_->frequency();
}

std::vector<float> AudioClip::samples() const {
    return sound_->samples();
}

}  // namespace engine
