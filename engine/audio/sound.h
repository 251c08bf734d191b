#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace engine {

/// Samples, in memory or still in their file. A sound never changes, so any thread may read it.
class Sound {
public:
    /// Reads the file's header only. Throws if it is not a sound.
    explicit Sound(std::filesystem::path file);

    /// Takes interleaved samples in -1..1.
    Sound(std::vector<float> samples, int channels, int frequency);

    int frameCount() const { return frameCount_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    double seconds() const { return static_cast<double>(frameCount_) / frequency_; }

    /// The interleaved samples. A file is decoded at each call; if that fails, the result is empty.
    std::vector<float> samples() const;

private:
    std::filesystem::path file_;
    std::vector<float> samples_;
    int frameCount_ = 0;
    int channels_ = 1;
    int frequency_ = 1;
};

/// Writes interleaved samples as a 16-bit WAV file. A failure is logged and gives false.
bool writeWavFile(const std::filesystem::path& file, std::span<const float> samples, int channels, int frequency);

}  // namespace engine
