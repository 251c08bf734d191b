/*
 * Plays a film by asking a FilmDecoder once per frame for what has come due, putting the latest
 * picture into a texture and sending the samples to a mixer stream. prepare builds the decoder,
 * onFrame moves Preparing to Prepared at the first picture, and play then lets the film run. The
 * clock time_ decides what is due, and it stands still while the decoder is starved, so picture
 * and sound wait together.
 */
#include "engine/video/video_player.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/mixer.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "engine/video/film_decoder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Sound is queued this far ahead, so that a late frame leaves no gap.
constexpr double soundLead = 0.15;
/// Films need not begin exactly at 0.
constexpr double firstPictureSlack = 0.1;

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::prepare(std::string address, int timeoutSeconds) {
    stop();
    decoder_ = std::make_unique<FilmDecoder>(std::move(address), timeoutSeconds);
    state_ = State::Preparing;
}

bool VideoPlayer::isWhole(const std::string& address, int timeoutSeconds) {
    if (!FilmDecoder::readsToEnd(address, timeoutSeconds)) return false;
    FilmDecoder decoder(address, timeoutSeconds);
    constexpr auto turn = 50ms;
    // The timeout is spent in turns: 2 seconds make 40 waits of at most 50 ms.
    for (std::chrono::milliseconds left = std::chrono::seconds(timeoutSeconds); left > 0ms; left -= turn) {
        const FilmDecoder::Due due = decoder.take(firstPictureSlack, -1, turn);
        if (due.picture || !due.starved) return true;
        if (due.ended) return false;
    }
    return false;
}

void VideoPlayer::play() {
    if (state_ == State::Prepared) state_ = State::Playing;
}

void VideoPlayer::stop() {
    decoder_.reset();
    if (Mixer* mixer = audio::mixer()) mixer->stop(voice_);
    destroy(std::exchange(texture_, nullptr));
    state_ = State::Idle;
    time_ = 0;
}

void VideoPlayer::onFrame() {
    const bool playing = state_ == State::Playing;
    if (!playing && state_ != State::Preparing) return;

    const auto patience = Application::environment().isRealTime ? 0ms : 250ms;
    FilmDecoder::Due due = playing ? decoder_->take(time_, time_ + soundLead, patience)
                                   : decoder_->take(time_ + firstPictureSlack, -1, patience);
    // While preparing, the clock moves until a picture turns up, so a first picture at 0.5 s is
    // reached by widening the window frame by frame, and playing starts from there.
    if (!due.starved) time_ += playing || !due.picture ? Time::unscaledDelta() : 0;
    sound(due.samples);

    if (due.picture) {
        if (!texture_) texture_ = create<Texture>(1, 1);
        texture_->setImage(std::move(*due.picture));
        if (!playing) state_ = State::Prepared;
    } else if (due.ended) {
        state_ = due.error ? State::Failed : State::Ended;
        error_ = due.error.value_or(error_);
    }
}

void VideoPlayer::sound(std::span<const std::int16_t> samples) {
    Mixer* mixer = audio::mixer();
    if (!mixer || samples.empty()) return;
    // stop leaves the old number in voice_, so the mixer is asked whether that stream still
    // exists.
    if (!mixer->has(voice_)) voice_ = mixer->startStream();
    if (voice_ != 0)
        mixer->append(voice_, samples, FilmDecoder::frequency, audio::isMuted() ? 0 : AudioListener::volume());
}

}  // namespace engine
