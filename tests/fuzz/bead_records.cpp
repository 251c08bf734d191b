// Any bytes as a stored bead picture, and its first bytes as the stored count of pictures.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/storage/preferences.h"
#include "games/puzzle/beads/bead_files.h"
#include "tests/fuzz/fuzzing.h"

namespace {

using namespace tovemark;

/// The same to the seven digits that the writer keeps.
bool same(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b)) || std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

}  // namespace

void fuzz::tryInput(std::string_view input) {
    int count = 0;
    std::memcpy(&count, input.data(), std::min(input.size(), sizeof count));
    engine::Preferences::setInt(beadFiles::countKey, count);
    for (const int anchors : {0, 1, 6}) {
        const int shown = beadFiles::storedCount(anchors);
        require(shown >= 0 && shown <= anchors, "No more pictures are shown than there are anchors.");
    }

    const std::vector<beadFiles::galleryBead> beads = beadFiles::readRecord(input);
    const std::vector<beadFiles::galleryBead> again = beadFiles::readRecord(beadFiles::writeRecord(beads));
    require(again.size() == beads.size(), "A picture that was read keeps its beads when it is written again.");
    for (std::size_t i = 0; i < beads.size(); ++i) {
        // A record holds the place on the anchor's plane alone.
        require(same(again[i].Pos.x, beads[i].Pos.x) && same(again[i].Pos.y, beads[i].Pos.y),
                "A bead keeps its place when it is written again.");
    }
}
