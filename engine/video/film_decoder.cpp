/*
 * Decodes an MP4 film on a worker thread and hands out its pictures and sound by time. The worker
 * runs a Reader, which reads packets, decodes and converts them, and fills two queues through
 * `offer`; the owner empties these through `take`. The queues, `finished_` and `error_` are shared
 * under `mutex_`, and `changed_` wakes the side that waits. A full picture queue holds the reader
 * back, so a long film goes on only while `take` is called.
 */
#include "engine/video/film_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "engine/platform/shared_library.h"

namespace engine {
namespace {

/// Enough to keep the sound, which is stored beside them, ahead of its turn.
constexpr std::size_t picturesAhead = 10;
/// A film that ends this much before its stated length was cut short.
constexpr double lengthTolerance = 1;
/// The packets of a whole film reach its stated length but for rounding.
constexpr double packetTolerance = 0.01;
constexpr int largestSide = 4096;
/// The most that the library may take at once: a picture of the largest sides, and to spare. A damaged file may ask
/// for far more.
constexpr std::size_t largestAllocation = std::size_t{128} << 20;

// The names carry the major versions of the headers built against, because this code reads the
// libraries' structs directly and another major version may lay them out differently.
const SharedLibraries& libraries() {
    static const SharedLibraries loaded{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
                                        "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
                                        "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)};
    return loaded;
}

// Not a `std::exception`, so a `catch` of that type lets it through: whoever runs a film must
// catch it by its own name.
struct Failure {
    FetchError reason;
};

void check(int result) {
    if (result < 0) throw Failure{FetchError::BadAnswer};
}

/// Owns something that the library frees through a pointer to its pointer.
template <class T>
std::shared_ptr<T> own(T* made, void (*release)(T**)) {
    if (!made) throw Failure{FetchError::BadAnswer};
    return {made, [release](T* pointer) { release(&pointer); }};
}

// AVUNERROR turns the library's negative code back into an `errno` value. An HTTP 404 has a code
// of its own that is not listed, so it counts as a bad answer.
bool meansNoServer(int error) {
    constexpr int codes[] = {ECONNREFUSED, ETIMEDOUT, EHOSTUNREACH, ENETUNREACH, EIO};
    return std::ranges::count(codes, AVUNERROR(error)) > 0;
}

// An index of -1 matches no packet, so a film without sound still plays. `timeBase` is the seconds
// in one tick: 300 ticks of 1/600 make 0.5 seconds.
struct Track {
    int index = -1;
    double timeBase = 0;
    std::shared_ptr<AVCodecContext> decoder;
};

/// Gives a source up once no byte has come for its timeout, and at once on a stop. The library's own timeout holds
/// for each read, and it may try several reads in turn, each waiting that long.
struct Watch {
    Watch(std::stop_token stop, int timeoutSeconds) : stop(std::move(stop)), timeout(timeoutSeconds) {}

    /// Something came from the source, or the reader was away doing something else.
    void heard() { lastHeard = std::chrono::steady_clock::now(); }

    // The library calls this while it waits for input, and any result but 0 makes it give up.
    // `data` is the Watch itself, which must stay at its address until the film is closed.
    static int interrupts(void* data) {
        Watch& watch = *static_cast<Watch*>(data);
        if (watch.stop.stop_requested()) return 1;
        const std::int64_t bytes = watch.file && watch.file->pb ? watch.file->pb->bytes_read : 0;
        if (bytes != watch.bytes) {
            watch.bytes = bytes;
            watch.heard();
        }
        // Kept so that `openFilm` can tell a silent server from a bad film, whatever code the
        // library returns. With a timeout of 10 seconds and the last byte at 3, a call at 13 gives
        // up.
        watch.gaveUp = std::chrono::steady_clock::now() - watch.lastHeard >= watch.timeout;
        return watch.gaveUp ? 1 : 0;
    }

    std::stop_token stop;
    std::chrono::seconds timeout;
    const AVFormatContext* file = nullptr;
    std::int64_t bytes = 0;
    std::chrono::steady_clock::time_point lastHeard = std::chrono::steady_clock::now();
    bool gaveUp = false;
};

/// Opens an MP4 file or stream, watched by `watch`.
std::shared_ptr<AVFormatContext> openFilm(const std::string& address, int timeoutSeconds, Watch& watch) {
    LOADED(av_log_set_level)(AV_LOG_QUIET);
    const bool web = isWebAddress(address);
    AVDictionary* options = nullptr;
    // The whitelist keeps a film on disk from leading the library to the network. `rw_timeout` is
    // in microseconds, so 10 seconds become 10000000; the `LL` keeps the product from overflowing
    // an `int` past 2147 seconds.
    const auto set = LOADED(av_dict_set);
    set(&options, "protocol_whitelist", web ? "http,https,tcp,tls" : "file", 0);
    set(&options, "tls_verify", "1", 0);
    set(&options, "http_proxy", "", 0);
    set(&options, "rw_timeout", std::to_string(timeoutSeconds * 1000000LL).c_str(), 0);

    [[maybe_unused]] static const bool capped = (LOADED(av_max_alloc)(largestAllocation), true);
    // Allocated here, not by `avformat_open_input`, so that the watch already works while the
    // connection is being made.
    AVFormatContext* file = LOADED(avformat_alloc_context)();
    file->interrupt_callback = {Watch::interrupts, &watch};
    watch.file = file;
    const std::string location = web ? address : "file:" + address;
    const int result =
        LOADED(avformat_open_input)(&file, location.c_str(), LOADED(av_find_input_format)("mp4"), &options);
    LOADED(av_dict_free)(&options);
    if (result < 0) {
        // A failed open has already freed the context, so the watch must not go on pointing at it.
        watch.file = nullptr;
        const bool noServer = meansNoServer(result) || watch.gaveUp;
        throw Failure{web && noServer ? FetchError::Unreachable : FetchError::BadAnswer};
    }
    return own(file, LOADED(avformat_close_input));
}

/// Whether every packet of the film can be read, whole, up to its stated length, without decoding any.
bool packetsReachTheEnd(AVFormatContext& file) {
    std::vector<double> reached(file.nb_streams, 0);
    const auto packet = own(LOADED(av_packet_alloc)(), LOADED(av_packet_free));
    int result = 0;
    while ((result = LOADED(av_read_frame)(&file, packet.get())) >= 0) {
        // Read before `av_packet_unref`, which resets the packet's fields.
        const bool whole = (packet->flags & AV_PKT_FLAG_CORRUPT) == 0;
        const auto index = static_cast<std::size_t>(packet->stream_index);
        const double end =
            static_cast<double>(packet->pts + packet->duration) * av_q2d(file.streams[packet->stream_index]->time_base);
        // Packets come in decoding order, where a later one may be shown earlier, hence the
        // maximum.
        if (index < reached.size() && packet->pts != AV_NOPTS_VALUE) reached[index] = std::max(reached[index], end);
        LOADED(av_packet_unref)(packet.get());
        if (!whole) return false;
    }
    if (result != AVERROR_EOF) return false;
    for (unsigned index = 0; index < file.nb_streams; ++index) {
        const AVStream& stream = *file.streams[index];
        if (stream.duration == AV_NOPTS_VALUE) continue;
        const double length = static_cast<double>(stream.duration) * av_q2d(stream.time_base);
        // For a track of 60 seconds, packets that reach 59.995 pass and packets that reach only
        // 59.98 do not.
        if (reached[index] < length - packetTolerance) return false;
    }
    return true;
}

}  // namespace

class FilmDecoder::Reader {
public:
    Reader(FilmDecoder& output, std::stop_token stop) : output_(output), stop_(std::move(stop)) {}

    void read(const std::string& address, int timeoutSeconds) {
        open(address, timeoutSeconds);
        picture_ = openTrack(AVMEDIA_TYPE_VIDEO);
        sound_ = openTrack(AVMEDIA_TYPE_AUDIO);
        check(picture_.index);
        frame_ = own(LOADED(av_frame_alloc)(), LOADED(av_frame_free));

        const auto packet = own(LOADED(av_packet_alloc)(), LOADED(av_packet_free));
        int result = 0;
        while (!stop_.stop_requested() && (result = LOADED(av_read_frame)(file_.get(), packet.get())) >= 0) {
            for (const Track* track : {&picture_, &sound_}) {
                if (packet->stream_index == track->index) decode(*track, packet.get());
            }
            LOADED(av_packet_unref)(packet.get());
            watch_->heard();  // The time spent waiting for room is not the source's.
        }
        // A decoder holds pictures back to put them in order. The last ones must come out before
        // the length is judged below.
        decode(picture_, nullptr);
        const double length = static_cast<double>(file_->streams[picture_.index]->duration) * picture_.timeBase;
        // A film of 60 seconds needs a picture at 59 or later. When the length is under a second,
        // or is not stated and so comes out as a huge negative number, the bound is 0 and one
        // picture is enough.
        if (result != AVERROR_EOF || lastPictureTime_ < std::max(length - lengthTolerance, 0.0)) check(-1);
    }

private:
    void open(const std::string& address, int timeoutSeconds) {
        watch_.emplace(stop_, timeoutSeconds);
        file_ = openFilm(address, timeoutSeconds, *watch_);
    }

    // Takes the first stream of the kind. A missing kind gives an index of -1, but a stream that
    // is there and cannot be decoded fails the film, even if it is only the sound.
    Track openTrack(AVMediaType kind) {
        for (unsigned index = 0; index < file_->nb_streams; ++index) {
            const AVStream& stream = *file_->streams[index];
            if (stream.codecpar->codec_type != kind) continue;
            const AVCodec* codec = LOADED(avcodec_find_decoder)(stream.codecpar->codec_id);
            const auto decoder = own(LOADED(avcodec_alloc_context3)(codec), LOADED(avcodec_free_context));
            check(LOADED(avcodec_parameters_to_context)(decoder.get(), stream.codecpar));
            check(LOADED(avcodec_open2)(decoder.get(), codec, nullptr));
            return {static_cast<int>(index), av_q2d(stream.time_base), decoder};
        }
        return {};
    }

    /// Without a packet, what the decoder still holds comes out.
    void decode(const Track& track, const AVPacket* packet) {
        check(LOADED(avcodec_send_packet)(track.decoder.get(), packet));
        while (LOADED(avcodec_receive_frame)(track.decoder.get(), frame_.get()) >= 0) {
            const double time = static_cast<double>(frame_->best_effort_timestamp) * track.timeBase;
            // Tracks are told apart by address, so `decode` must be given the member itself, not a
            // copy.
            if (&track == &sound_) {
                output_.offer(Sound{time, convertSound()});
            } else if (output_.offer(Picture{time, convertPicture()}, stop_)) {
                lastPictureTime_ = time;
            }
        }
    }

    Image convertPicture() {
        const int width = frame_->width;
        const int height = frame_->height;
        // Made for the first frame and used for the rest, so a film whose picture size changes
        // midway fails at the check below.
        if (!scaler_) {
            scaler_ = {LOADED(sws_getContext)(width, height, static_cast<AVPixelFormat>(frame_->format), width, height,
                                              AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr),
                       LOADED(sws_freeContext)};
            size_ = {width, height};
        }
        if (!scaler_ || size_ != std::pair(width, height) || std::max(width, height) > largestSide) check(-1);

        // The scaler may write past the end of a row, so it gets roomy rows of its own.
        const int rowLength = FFALIGN(width, 64);
        // A width of 1000 gives rows of 1024 pixels, or 4096 bytes. The buffer is kept for the
        // next frame.
        rows_.resize(static_cast<std::size_t>(rowLength) * (height + 1));
        std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(rows_.data())};
        const int strides[4] = {rowLength * static_cast<int>(sizeof(Color32))};
        LOADED(sws_scale)(scaler_.get(), frame_->data, frame_->linesize, 0, height, planes, strides);
        Image image(width, height);
        // Rows are turned upside down: of 720, the film's row 0 goes to 719. Copying only `width`
        // pixels leaves the padding behind.
        for (int y = 0; y < height; ++y) std::copy_n(&rows_[y * rowLength], width, &image.at(0, height - 1 - y));
        return image;
    }

    std::vector<std::int16_t> convertSound() {
        if (!resampler_) resampler_ = own(LOADED(swr_alloc)(), LOADED(swr_free));
        const auto stereo = own(LOADED(av_frame_alloc)(), LOADED(av_frame_free));
        LOADED(av_channel_layout_default)(&stereo->ch_layout, 2);
        stereo->format = AV_SAMPLE_FMT_S16;
        stereo->sample_rate = frequency;
        check(LOADED(swr_convert_frame)(resampler_.get(), stereo.get(), frame_.get()));
        const auto* samples = reinterpret_cast<const std::int16_t*>(stereo->data[0]);
        // `nb_samples` counts per channel, and left and right alternate, so 1024 samples are 2048
        // values. They are copied out because the frame frees its buffer on return.
        return {samples, samples + stereo->nb_samples * 2};
    }

    FilmDecoder& output_;
    std::stop_token stop_;
    std::optional<Watch> watch_;  ///< Before the file, which calls on it until it is closed.
    std::shared_ptr<AVFormatContext> file_;
    Track picture_;
    Track sound_;
    std::shared_ptr<AVFrame> frame_;
    std::shared_ptr<SwsContext> scaler_;
    std::shared_ptr<SwrContext> resampler_;
    std::pair<int, int> size_;
    std::vector<Color32> rows_;
    double lastPictureTime_ = -1;
};

bool FilmDecoder::readsToEnd(const std::string& address, int timeoutSeconds) {
    Watch watch({}, timeoutSeconds);
    try {
        const auto file = openFilm(address, timeoutSeconds, watch);
        return packetsReachTheEnd(*file);
    } catch (const Failure&) {
        return false;
    } catch (const std::runtime_error&) {
        return false;  // Without the library no film can be read.
    }
}

FilmDecoder::FilmDecoder(std::string address, int timeoutSeconds) {
    // The address is captured by copy, since the argument is gone once the constructor returns.
    // `this` is captured too, so the decoder must stay where it is while the thread runs.
    worker_ = std::jthread([=, this](std::stop_token stop) {
        std::optional<FetchError> error;
        try {
            Reader(*this, stop).read(address, timeoutSeconds);
        } catch (const Failure& failure) {
            error = failure.reason;
        } catch (const std::exception&) {
            error = FetchError::BadAnswer;
        }
        const std::scoped_lock lock(mutex_);
        finished_ = true;
        error_ = error;
        changed_.notify_all();
    });
}

// `wait` returns what the condition last gave, so false means that a stop came while the queue was
// still full.
bool FilmDecoder::offer(Picture picture, const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait(lock, stop, [this] { return pictures_.size() < picturesAhead; })) return false;
    pictures_.push_back(std::move(picture));
    changed_.notify_all();
    return true;
}

// Does not wait for room: a reader held up by sound could not get to the pictures stored behind
// it. The limit on pictures also keeps the sound from running far ahead.
void FilmDecoder::offer(Sound sound) {
    const std::scoped_lock lock(mutex_);
    sounds_.push_back(std::move(sound));
}

FilmDecoder::Due FilmDecoder::take(double time, double soundTime, std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    const auto reaches = [](const auto& queue, double moment) { return !queue.empty() && queue.back().time > moment; };
    // A full picture queue has to end the wait as well: the reader is then blocked and can add no
    // sound until pictures are taken. A film without sound depends on this, since `sounds_` stays
    // empty.
    changed_.wait_for(lock, patience, [&] {
        return finished_ || pictures_.size() == picturesAhead ||
               (reaches(pictures_, time) && reaches(sounds_, soundTime));
    });

    Due due;
    // Only the newest picture that is due is given. With pictures at 0.00, 0.04 and 0.08 and a
    // `time` of 0.05, the one at 0.04 is given, 0.00 is dropped and 0.08 stays.
    for (; !pictures_.empty() && pictures_.front().time <= time; pictures_.pop_front()) {
        due.picture = std::move(pictures_.front().image);
    }
    for (; !sounds_.empty() && sounds_.front().time <= soundTime; sounds_.pop_front()) {
        due.samples.insert(due.samples.end(), sounds_.front().samples.begin(), sounds_.front().samples.end());
    }
    due.starved = pictures_.empty();
    // The reader may finish well before its last pictures are due, so the end waits until they
    // have been taken.
    due.ended = finished_ && pictures_.empty();
    due.error = error_;
    changed_.notify_all();
    return due;
}

}  // namespace engine
