/*
 * Reads and writes sound files, mostly through libsndfile. A Sound made from a file learns only
 * its size and format at construction, from readVorbisHeader if that can tell and from libsndfile
 * if not; each call of samples then opens and decodes the file anew. A Sound made from samples
 * keeps them, and its empty file_ tells the two kinds apart.
 */
#include "engine/audio/sound.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/log.h"

namespace engine {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile openFile(const std::filesystem::path& file, int mode, SF_INFO& info) {
    return {sf_open(file.c_str(), mode, &info), sf_close};
}

struct Header {
    int frameCount = 0;
    int channels = 0;
    int frequency = 0;
};

// Takes up to 8 bytes, the last one being the highest: 80 BB 00 00 gives 0xBB80, or 48000. The
// cast matters where char is signed, as a byte from 0x80 up would otherwise fill the higher bits
// with ones.
std::uint64_t littleEndian(const char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// An Ogg page's header, if one starts at `at`; its size counts the segment table and the body too.
struct Page {
    int flags = 0;
    std::int64_t granule = 0;
    std::uint32_t serial = 0;
    std::size_t size = 0;
};

std::optional<Page> pageAt(std::string_view bytes, std::size_t at) {
    constexpr std::size_t fixedSize = 27;
    // The length is checked first, so that the fixed fields can be read without running past the
    // end.
    if (bytes.size() < at + fixedSize || bytes.substr(at, 4) != "OggS" || bytes[at + 4] != 0) return std::nullopt;
    const auto segments = static_cast<unsigned char>(bytes[at + 26]);
    if (bytes.size() < at + fixedSize + segments) return std::nullopt;
    std::size_t size = fixedSize + segments;
    // Each entry of the segment table is the length of one piece of the body. Two segments of 255
    // and 10 bytes make a page of 27 + 2 + 265 = 294.
    for (std::size_t i = 0; i < segments; ++i) size += static_cast<unsigned char>(bytes[at + fixedSize + i]);
    return Page{.flags = bytes[at + 5],
                .granule = static_cast<std::int64_t>(littleEndian(&bytes[at + 6], 8)),
                .serial = static_cast<std::uint32_t>(littleEndian(&bytes[at + 14], 4)),
                .size = size};
}

/// What a plain Ogg Vorbis file holds, read from its first and last pages only. The library reads all of its
/// codebooks to tell the same, which is most of the time that the sounds of a scene take to load. Anything else, as a
/// file of several streams, gives nothing.
std::optional<Header> readVorbisHeader(const std::filesystem::path& path) {
    constexpr int firstPage = 0x02, lastPage = 0x04;
    // A full segment table with full segments, 65307 bytes. Reading that much from either end is
    // sure to hold the whole first or last page.
    constexpr std::size_t largestPage = 27 + 255 + 255 * 255;
    std::ifstream file(path, std::ios::binary);
    std::string head(largestPage, '\0');
    file.read(head.data(), std::ssize(head));
    head.resize(static_cast<std::size_t>(file.gcount()));
    const std::optional<Page> first = pageAt(head, 0);
    if (!first || !(first->flags & firstPage)) return std::nullopt;

    // The body follows the segment table, whose length is in byte 26. pageAt has already made sure
    // that the table lies within `head`.
    const std::size_t body = 27 + static_cast<unsigned char>(head[26]);
    const std::string_view identity = std::string_view(head).substr(std::min(body, head.size()));
    if (identity.size() < 30 || identity.substr(0, 7) != "\x01vorbis" || littleEndian(&identity[7], 4) != 0)
        return std::nullopt;
    const auto channels = static_cast<int>(static_cast<unsigned char>(identity[11]));
    const auto frequency = static_cast<std::int64_t>(littleEndian(&identity[12], 4));

    // A file shorter than `head` left the stream in a failed state, in which seeking would not
    // work.
    file.clear();
    file.seekg(0, std::ios::end);
    const auto fileSize = static_cast<std::size_t>(file.tellg());
    // A file of 100000 bytes is read from 34693 on, a small one from 0.
    const std::size_t tailStart = fileSize - std::min(fileSize, largestPage);
    std::string tail(fileSize - tailStart, '\0');
    file.seekg(static_cast<std::streamoff>(tailStart));
    file.read(tail.data(), std::ssize(tail));
    if (!file) return std::nullopt;

    // The last page is the one that ends the file exactly: "OggS" may also occur inside a page's body.
    for (std::size_t at = tail.rfind("OggS"); at != std::string::npos;
         at = at ? tail.rfind("OggS", at - 1) : std::string::npos) {
        const std::optional<Page> last = pageAt(tail, at);
        if (!last || at + last->size != tail.size()) continue;
        // Another serial number means that a different stream ends the file, and a negative
        // granule that no packet ends on this page. In both cases libsndfile has to tell.
        // Otherwise the granule of a Vorbis stream's last page is its number of frames.
        if (!(last->flags & lastPage) || last->serial != first->serial || last->granule < 0 ||
            last->granule > std::numeric_limits<int>::max() || channels < 1 || frequency < 1 ||
            frequency > std::numeric_limits<int>::max())
            return std::nullopt;
        return Header{static_cast<int>(last->granule), channels, static_cast<int>(frequency)};
    }
    return std::nullopt;
}

}  // namespace

Sound::Sound(std::filesystem::path file) : file_(std::move(file)) {
    if (const std::optional<Header> header = readVorbisHeader(file_)) {
        frameCount_ = header->frameCount;
        channels_ = header->channels;
        frequency_ = header->frequency;
        return;
    }
    // Zeroed, as libsndfile expects of the format when it opens a file to read.
    SF_INFO info{};
    if (!openFile(file_, SFM_READ, info)) {
        // There is no handle after a failed open; given null, sf_strerror tells why the last open
        // failed.
        throw std::runtime_error(fmt::format("Could not read the sound {}: {}", file_.string(), sf_strerror(nullptr)));
    }
    frameCount_ = static_cast<int>(info.frames);
    channels_ = info.channels;
    frequency_ = info.samplerate;
}

Sound::Sound(std::vector<float> samples, int channels, int frequency)
    : samples_(std::move(samples)), channels_(channels), frequency_(frequency) {
    // Comes before the division below, which a channel count of 0 would break.
    if (channels < 1 || frequency < 1) throw std::invalid_argument("A sound needs a channel and a frequency");
    // A partial frame does not count: 7 samples in 2 channels are 3 frames.
    frameCount_ = static_cast<int>(samples_.size()) / channels;
}

std::vector<float> Sound::samples() const {
    if (file_.empty()) return samples_;

    SF_INFO info{};
    const SoundFile file = openFile(file_, SFM_READ, info);
    std::vector<float> samples(static_cast<std::size_t>(frameCount_) * static_cast<std::size_t>(channels_));
    // The file may have changed since construction. Other channels would overrun or misalign the
    // samples, and too few frames give an empty result rather than a partly silent one.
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
        // Without clipping, samples beyond -1..1 could wrap around in 16 bits and turn into loud
        // clicks.
        sf_command(wav.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
        // Counts single samples, not frames, so the span should hold whole frames.
        if (sf_write_float(wav.get(), samples.data(), std::ssize(samples)) == std::ssize(samples)) return true;
    }
    logError(fmt::format("Could not write {}: {}", file.string(), sf_strerror(wav.get())));
    return false;
}

}  // namespace engine
