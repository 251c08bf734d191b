#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Sound;

/// How a voice sounds at this moment.
struct VoiceSettings {
    float gain = 1;
    float pitch = 1;  ///< 0 holds the voice where it is.
    float pan = 0;
    bool loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// Makes sounds audible, through OpenAL. One mixer is open at a time.
class Mixer {
public:
    /// Names a sounding voice. Never 0, and never used twice, not even by another mixer.
    using VoiceId = std::uint64_t;

    /// Plays through the sound card; none if there is no card.
    static std::unique_ptr<Mixer> openDevice();

    /// Mixes stereo into memory, when `render` asks.
    static std::unique_ptr<Mixer> openLoopback(int frequency);

    /// Takes over OpenAL's current context. Use the two functions above.
    explicit Mixer(bool realTime) : realTime_(realTime) {}
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Starts a voice `seconds` into a sound. Gives 0 while the sound is being decoded or no voice is free.
    VoiceId start(const std::shared_ptr<const Sound>& sound, double seconds, const VoiceSettings& settings);

    /// Starts a voice that plays what `append` gives it, and is silent when that runs out. Gives 0 when none is free.
    VoiceId startStream();
    /// Queues interleaved stereo samples on such a voice, and sets its gain.
    void append(VoiceId voice, std::span<const std::int16_t> samples, int frequency, float gain);

    bool has(VoiceId voice) const { return voices_.contains(voice); }
    void change(VoiceId voice, const VoiceSettings& settings);
    void stop(VoiceId voice);

    /// Lets a voice sound to its end, and frees it then.
    void release(VoiceId voice);

    /// Frees the released voices that have ended, and the samples of sounds that are gone.
    void tidy();

    /// Holds or resumes all sound.
    void setPaused(bool paused);

    /// Appends the next `frames` of a loopback mixer.
    void render(int frames, std::vector<float>& samples);

private:
    struct Buffer {
        std::future<std::vector<std::int16_t>> decoding;
        unsigned name = 0;
    };

    struct Voice {
        unsigned source = 0;
        std::shared_ptr<const Sound> sound;
        VoiceSettings settings;
        bool released = false;
        std::vector<unsigned> queued;  ///< The buffers of a stream, oldest first.
    };

    std::optional<unsigned> bufferFor(const std::shared_ptr<const Sound>& sound);

    bool realTime_;
    std::map<std::weak_ptr<const Sound>, Buffer, std::owner_less<>> buffers_;
    std::map<VoiceId, Voice> voices_;
};

}  // namespace engine
