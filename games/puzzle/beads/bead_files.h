#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace tovemark::beadFiles {

/// One colour of the colour list: its name, and the sprite ids of its three looks.
struct colorEntry {
    std::string Name;
    std::string Outline;
    std::string Normal;
    std::string Filled;
};

/// One peg of a pattern: where it lies in units of the board's height, v up from the bottom, and its colour's name.
struct patternPeg {
    engine::Vector2 Uv;
    std::string Color;
};

/// A board's pattern file.
struct pattern {
    bool HasGuide = true;
    engine::Vector3 Offset;  ///< Of the board picture; x and y also move every peg.
    std::vector<patternPeg> Pegs;
};

/// One bead of a stored picture: its look and its place beside the game's centre.
struct galleryBead {
    std::string Sprite;
    engine::Vector3 Pos;
};

inline constexpr std::string_view countKey = "BeadsGalleryCount";
inline constexpr std::string_view recordPrefix = "BeadsGallery";
inline constexpr std::string_view smallSuffix = "_small";

/// Every child of the document element is a colour, in order.
std::vector<colorEntry> readColorList(std::string_view text);
pattern readPattern(std::string_view text);

/// The position of a colour's name in the list; -1 when it is not there.
int colorIndex(const std::vector<std::string>& names, std::string_view name);

/// The record of a finished picture: a "Bead" element per peg, in slot order.
std::string writeRecord(const std::vector<galleryBead>& beads);
/// An empty or broken text gives no beads.
std::vector<galleryBead> readRecord(std::string_view text);

/// "BeadsGallery" and the index.
std::string recordKey(int index);
/// The number of pictures shown at `anchors` anchors: the stored count, read as 0 when negative and never more than
/// there are anchors.
int storedCount(int anchors);
/// Stores a record as the newest picture, moving the others one key on, and keeps at most `anchors` of them counted.
/// False, with a logged error that names the key, when the store did not take the record.
bool storeRecord(const std::string& record, int anchors);

}  // namespace tovemark::beadFiles
