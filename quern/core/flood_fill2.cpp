/*
 * Supports the flood fill with a bit set of 32 cells per word, searched and filled a word at a
 * time, with a check of the buffer sizes, and with a lookup of a filled cell near a point.
 */
#include "quern/core/flood_fill2.h"

#include <bit>
#include <stdexcept>

#include "quern/core/bits.h"

namespace quern::floodFill2 {
namespace {

constexpr int wordBits = 32;

}  // namespace

int detail::findBit(std::span<const int> bits, int from, int end, bool value) {
    while (from < end) {
        const auto word = static_cast<std::uint32_t>(bits[from / wordBits]);
        const std::uint32_t ahead = (value ? word : ~word) >> (from % wordBits);
        // The match may lie past `end` in the same word, hence the minimum.
        if (ahead != 0) return std::min(from + std::countr_zero(ahead), end);
        from += wordBits - from % wordBits;
    }
    return end;
}

void detail::setBits(std::span<int> bits, int from, int end) {
    while (from < end) {
        const int offset = from % wordBits;
        const int count = std::min(wordBits - offset, end - from);
        // From 30 to 35 this sets bits 30 and 31, then bits 0 to 2 of the next word. `count` is at
        // least 1, so the right shift stays below 32.
        bits[from / wordBits] |= static_cast<int>(UINT32_MAX >> (wordBits - count) << offset);
        from += count;
    }
}

void detail::checkBuffers(int gridWidth, int gridHeight, std::size_t cellCount, std::size_t wordCount) {
    if (wordCount * wordBits < cellCount) throw std::invalid_argument("fillGrid.Length*32 must be >= grid.Length");

    const std::int64_t needed = std::int64_t{gridWidth} * gridHeight;
    const auto available = static_cast<std::int64_t>(cellCount);
    if (needed > available) throwIndexOutOfRange(needed - 1, available);
}

point2 closestInFillArea(point2 outsidePoint, point2 areaMin, point2 areaMax, int gridWidth,
                         std::span<const int> fillGrid, std::span<const point2> circleAreabuffer, int circleAreaCount) {
    const auto isFilled = [&](point2 p) {
        // The area is tested before the bit, because a column outside the grid would index a cell
        // of another row.
        return point2::insideRect(p, areaMin, areaMax) &&
               bitArray32::getBool(fillGrid, gridTools2::toIndex(p, gridWidth));
    };
    if (isFilled(outsidePoint)) return outsidePoint;

    // The first hit wins without comparing distances, so the offsets must come nearest first.
    for (const point2 offset : checkedFirst(circleAreabuffer, circleAreaCount)) {
        if (isFilled(outsidePoint + offset)) return outsidePoint + offset;
    }
    return outsidePoint;
}

}  // namespace quern::floodFill2
