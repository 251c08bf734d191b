/*
 * Writes and reads audio clips as a version, a status, a name, three format numbers and the raw
 * float samples. Both readers go through clipHeader, which checks the format and sizes the sample
 * buffer; one then fills it from the stream, the other from callbacks. The buffer is moved into
 * the new clip.
 */
#include "engine/audio/audio_clip.h"
#include "quern/engine/codecs/asset_records.h"

namespace quern::plinthBinarySerialization {
namespace {

using engine::AudioClip;
using engine::Handle;

// The status shares a return value with unknown versions. None of those can pass for readable,
// because the known version is 1 too.
constexpr int statusReadable = 1;
constexpr int statusUnreadable = -1;

struct clipHeader {
    /// Gives `statusReadable`, `statusUnreadable` or an unknown version.
    int read(binaryReader& reader) {
        if (const int version = reader.readInt32(); version != AudioClipBinVersion) return version;
        if (reader.readInt32() < 0) return statusUnreadable;

        name = reader.readString();
        const std::int64_t frames = reader.readInt32();
        channels = reader.readInt32();
        frequency = reader.readInt32();
        if (frames < 0 || channels < 1 || frequency < 1)
            throw std::runtime_error("Impossible format in an audio clip.");

        // The product is taken in 64 bits: 1,500,000,000 frames of 2 channels make 3,000,000,000
        // samples, too many for an int. The check comes before the allocation, which then fills
        // the buffer with zeros, so it is silent until samples are put in.
        reader.require(frames * channels, sizeof(float));
        samples.resize(frames * channels);
        return statusReadable;
    }

    // Moves the samples out, so call it once for a header, after they are filled in.
    Handle<AudioClip> createClip() {
        const auto clip = engine::create<AudioClip>(std::move(samples), channels, frequency);
        clip->setName(name);
        return clip;
    }

    std::string name;
    int channels = 0;
    int frequency = 0;
    std::vector<float> samples;
};

}  // namespace

void WriteAudioClipHeader(binaryWriter& writer, const AudioClip& clip) {
    writer.writeInt32(AudioClipBinVersion);
    writer.writeInt32(statusReadable);
    writer.writeString(clip.name());
    writer.writeInt32(clip.frameCount());
    writer.writeInt32(clip.channels());
    writer.writeInt32(clip.frequency());
}

bool WriteAudioClip(binaryWriter& writer, const AudioClip& clip, std::string& error) {
    const std::vector<float> samples = clip.samples();
    // A clip of 100 frames and 2 channels must hand over 200 samples. With any other count the
    // record ends after its status.
    if (std::ssize(samples) != std::int64_t{clip.frameCount()} * clip.channels()) {
        writer.writeInt32(AudioClipBinVersion);
        writer.writeInt32(statusUnreadable);
        error = "The samples of the audio clip " + clip.name() + " cannot be read.";
        return false;
    }

    error.clear();
    WriteAudioClipHeader(writer, clip);
    for (const float sample : samples) writer.writeFloat(sample);
    return true;
}

int ReadAudioClipHeader(binaryReader& reader, bool /*stream*/, const pcmReaderCallback& readerCallback,
                        const pcmPositionCallback& positionCallback, Handle<AudioClip>& clip) {
    clip = nullptr;
    clipHeader header;
    if (const int status = header.read(reader); status != statusReadable) return status;

    if (readerCallback && positionCallback) {
        positionCallback(0);
        readerCallback(header.samples);
    }
    clip = header.createClip();
    return statusReadable;
}

Handle<AudioClip> ReadAudioClip(binaryReader& reader, bool /*stream*/, const pcmReaderCallback&,
                                const pcmPositionCallback&) {
    clipHeader header;
    if (header.read(reader) != statusReadable) return {};

    for (float& sample : header.samples) sample = reader.readFloat();
    return header.createClip();
}

}  // namespace quern::plinthBinarySerialization
