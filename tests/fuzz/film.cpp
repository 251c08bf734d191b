// Any bytes as a downloaded film, played from its file.

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/video/film_decoder.h"
#include "tests/fuzz/fuzzing.h"

namespace {

using namespace std::chrono_literals;

/// Longer than the seeds, so that a damaged length is seen through.
constexpr int turns = 60;
// Sixty turns of a tenth of a second ask for the film up to 6 seconds.
constexpr double secondsPerTurn = 0.1;

}  // namespace

void fuzz::tryInput(std::string_view input) {
    // Made once, and then the same file is overwritten by each input.
    static const std::filesystem::path file = [] {
        std::filesystem::create_directories(dataFolder());
        return dataFolder() / "film_en_720P.mp4";
    }();
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the decoder opens the file.
    std::ofstream(file, std::ios::binary).write(input.data(), static_cast<std::streamsize>(input.size()));

    engine::FilmDecoder decoder(file.string(), 1);
    for (int turn = 1; turn <= turns; ++turn) {
        const double time = turn * secondsPerTurn;
        const engine::FilmDecoder::Due due = decoder.take(time, time, 100ms);
        if (due.picture) {
            const engine::Image& picture = *due.picture;
            // The width is widened before the multiplication, so large sizes from a damaged header
            // can't overflow an int.
            require(picture.width > 0 && picture.height > 0 &&
                        picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height,
                    "A picture is whole.");
        }
        require(due.samples.size() % 2 == 0, "The sound is in pairs.");
        // An error is an accepted end for damaged bytes, but what came with it has already been
        // checked.
        if (due.ended || due.error) return;
    }
}
