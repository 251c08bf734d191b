#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/graphics/texture.h"
#include "engine/net/address.h"
#include "engine/scene/component.h"

namespace engine {

class FilmDecoder;

/// Plays an MP4 film, picture and sound, from a file or an HTTP(S) address. It waits while the source falls behind,
/// and stops when it is disabled.
class VideoPlayer : public Component {
public:
    enum class State { Idle, Preparing, Prepared, Playing, Ended, Failed };

    VideoPlayer();
    ~VideoPlayer() override;

    /// Opens the film and decodes its first picture. It fails when nothing arrives for `timeoutSeconds`.
    void prepare(std::string address, int timeoutSeconds);
    /// Whether the film is whole: it opens, its first picture decodes, which `prepare` needs, and every packet can be
    /// read up to its stated length. It waits for the answer.
    static bool isWhole(const std::string& address, int timeoutSeconds);
    /// Starts a prepared film.
    void play();
    void stop();

    State state() const { return state_; }
    /// Why it has failed.
    FetchError error() const { return error_; }
    /// Seconds into the film.
    double time() const { return time_; }
    /// The picture, from `Prepared` on.
    const Handle<Texture>& texture() const { return texture_; }

    void onFrame() override;
    void onDisable() override { stop(); }

private:
    void sound(std::span<const std::int16_t> samples);

    std::unique_ptr<FilmDecoder> decoder_;
    State state_ = State::Idle;
    FetchError error_{};
    double time_ = 0;
    Handle<Texture> texture_;
    std::uint64_t voice_ = 0;
};

}  // namespace engine
