#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

class Sound;

/// A sound to play. One loaded from a resource (.ogg, .wav, .flac) is decoded when it is first heard.
class AudioClip : public Asset {
public:
    static void describe(TypeBuilder<AudioClip>& type);

    /// Takes interleaved samples in -1..1.
    AudioClip(std::vector<float> samples, int channels, int frequency);
    explicit AudioClip(std::shared_ptr<const Sound> sound) : sound_(std::move(sound)) {}

    /// In seconds.
    float length() const;

    /// The number of samples in each channel.
    int frameCount() const;
    int channels() const;
    int frequency() const;

    /// The interleaved samples; empty if they cannot be read.
    std::vector<float> samples() const;

    const std::shared_ptr<const Sound>& sound() const { return sound_; }

private:
    std::shared_ptr<const Sound> sound_;
};

}  // namespace engine
