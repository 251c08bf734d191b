#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/net/address.h"

namespace engine {

/// Reads an MP4 file or stream on a thread of its own, and keeps a little ahead of whoever takes its pictures.
class FilmDecoder {
public:
    static constexpr int frequency = 48000;

    struct Picture {
        double time;
        Image image;
    };
    struct Sound {
        double time;
        std::vector<std::int16_t> samples;  ///< Interleaved stereo.
    };

    /// What is due at some moment of the film.
    struct Due {
        std::optional<Image> picture;  ///< The latest of them.
        std::vector<std::int16_t> samples;
        bool starved = false;  ///< Nothing later has been decoded yet.
        bool ended = false;
        std::optional<FetchError> error;
    };

    /// It fails when nothing arrives for `timeoutSeconds`.
    FilmDecoder(std::string address, int timeoutSeconds);

    /// Whether every packet of the film can be read, up to its stated length. It reads them without decoding.
    static bool readsToEnd(const std::string& address, int timeoutSeconds);

    /// Takes the pictures up to `time`, and the sound up to `soundTime`. Waits at most `patience` for the decoder.
    Due take(double time, double soundTime, std::chrono::milliseconds patience);

private:
    class Reader;

    /// Waits for room. False once the decoder is to stop.
    bool offer(Picture picture, const std::stop_token& stop);
    void offer(Sound sound);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Picture> pictures_;
    std::deque<Sound> sounds_;
    bool finished_ = false;
    std::optional<FetchError> error_;
    std::jthread worker_;  ///< Last, so that it has stopped before the rest goes.
};

}  // namespace engine
