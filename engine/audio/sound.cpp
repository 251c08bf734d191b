#include "engine/audio/sound.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/log.h"

namespace engine {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile openFile(const std::filesystem::path& file, int mode, SF_INFO& info) {
    return {sf_open(file.c_str(), mode, &info), sf_close};
}

}  // namespace

Sound::Sound(std::filesystem::path file) : file_(std::move(file)) {
    SF_INFO info{};
    if (!openFile(file_, SFM_READ, info)) {
        throw std::runtime_error(fmt::format("Could not read the sound {}: {}", file_.string(), sf_strerror(nullptr)));
    }
    frameCount_ = static_cast<int>(info.frames);
    channels_ = info.channels;
    frequency_ = info.samplerate;
}

Sound::Sound(std::vector<float> samples, int channels, int frequency)
    : samples_(std::move(samples)), channels_(channels), frequency_(frequency) {
    if (channels < 1 || frequency < 1) throw std::invalid_argument("A sound needs a channel and a frequency");
    frameCount_ = static_cast<int>(samples_.size()) / channels;
}

std::vector<float> Sound::samples() const {
    if (file_.empty()) return samples_;

    SF_INFO info{};
    const SoundFile file = openFile(file_, SFM_READ, info);
    std::vector<float> samples(static_cast<std::size_t>(frameCount_) * static_cast<std::size_t>(channels_));
    if (!file || info.channels != channels_ || sf_readf_float(file.get(), samples.data(), frameCount_) != frameCount_) {
        logError(fmt::format("Could not decode the sound {}", file_.string()));
        return {};
    }
    return samples;
}

bool writeWavFile(const std::filesystem::path& file, std::span<const float> samples, int channels, int frequency) {
    SF_INFO info{.samplerate = frequency, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const SoundFile wav = openFile(file, SFM_WRITE, info);
    if (wav) {
        sf_command(wav.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
        if (sf_write_float(wav.get(), samples.data(), std::ssize(samples)) == std::ssize(samples)) return true;
    }
    logError(fmt::format("Could not write {}: {}", file.string(), sf_strerror(wav.get())));
    return false;
}

}  // namespace engine
