/*
 * Fills regions of small character maps and checks the marked bits, the reported runs and the
 * bounds. The buffers belong to the room and are passed to each fill; bits stay set between fills
 * of one room, so earlier regions block later ones. A simple cell by cell fill serves as the
 * reference for large random maps.
 */
#include "quern/core/flood_fill2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/random.h"
#include "quern/core/bits.h"

namespace quern {
namespace {

struct isFloor final : iEvaluator<char> {
    bool evaluate(const char& value) const override { return value == '.'; }
};

/// A map of floor ('.') and walls, with buffers that start out without any room.
struct room {
    // The division rounds down, so the extra int covers the remaining cells.
    room(int width, std::string map)
        : cells(std::move(map)), size(width, static_cast<int>(cells.size()) / width), bits(cells.size() / 32 + 1) {}

    // Without limits the whole map is open. The runs, min and max hold the results of the latest
    // call.
    int fill(point2 seed, point2 areaMin = point2::minValue, point2 areaMax = point2::maxValue) {
        return floodFill2::fill(seed, areaMin, areaMax, size.x, size.y, cells, bits, stack, isFloor{}, runs, min, max);
    }

    std::string cells;
    point2 size;
    std::vector<int> bits;
    array<int> stack;
    array<horizontalLine2> runs;
    point2 min;
    point2 max;
};

/// The region of a seed, found one cell at a time.
std::vector<int> slowFill(const room& map, point2 seed) {
    std::vector<int> bits(map.bits.size());
    for (std::vector<point2> open{seed}; !open.empty();) {
        const point2 p = open.back();
        open.pop_back();
        // May be meaningless for a point outside the map; contains() is tested first below, before
        // the index is used.
        const int index = gridTools2::toIndex(p, map.size.x);
        if (!gridTools2::contains(p, map.size) || map.cells[index] != '.' || bitArray32::getBool(bits, index)) continue;

        bits[index / 32] |= 1 << index % 32;
        open.insert(open.end(), {p + point2::north, p + point2::south, p + point2::east, p + point2::west});
    }
    return bits;
}

TEST(FloodFill2, ReportsRunsInStackOrder) {
    room map(5, std::string(15, '.'));
    EXPECT_EQ(map.fill({2, 1}), 15);
    // A run is a row with its first and last column. The seed's row comes first, then row 2 before
    // row 0, because the row stacked last is taken first.
    EXPECT_EQ(std::vector(map.runs.begin(), map.runs.end()),
              (std::vector<horizontalLine2>{{1, 0, 4}, {2, 0, 4}, {0, 0, 4}}));
    EXPECT_EQ(map.min, point2(0, 0));
    EXPECT_EQ(map.max, point2(4, 2));
}

TEST(FloodFill2, AgreesWithACellByCellFill) {
    engine::Random::seed(3);
    for (const float walls : {0.0f, 0.002f, 0.1f, 0.3f, 0.4f}) {
        // 601 is not a multiple of 32, so rows start in the middle of an int and long runs cross
        // several.
        room map(601, std::string(601 * 40, '.'));
        for (char& cell : map.cells) cell = engine::Random::value() < walls ? '#' : '.';
        // The seed must be floor, or the fill would be refused and the comparison would prove
        // nothing.
        map.cells[gridTools2::toIndex(300, 20, 601)] = '.';

        const int count = map.fill({300, 20});
        EXPECT_EQ(map.bits, slowFill(map, {300, 20})) << walls;
        int inRuns = 0;
        // The length is last minus first, one less than the number of cells.
        for (const horizontalLine2 run : map.runs) inRuns += horizontalLine2::length(run) + 1;
        EXPECT_EQ(inRuns, count);
    }
}

TEST(FloodFill2, KeepsToItsAreaAndRefusesBadSeeds) {
    room map(5,
             "#...."
             ".....");
    // Three kinds of bad seed follow: outside the map, on a wall, and outside the given area.
    EXPECT_EQ(map.fill({-1, 0}), 0);
    EXPECT_EQ(map.fill({0, 0}), 0);
    EXPECT_EQ(map.fill({1, 0}, {2, 0}, {3, 1}), 0);
    EXPECT_EQ(map.runs.count, 0);

    // Both corners of the area belong to it, so it has 2 * 2 cells.
    EXPECT_EQ(map.fill({2, 0}, {2, 0}, {3, 1}), 4);
    EXPECT_EQ(map.fill({3, 0}), 0);
    // The filled block cuts the map in two; left of it remain (1, 0), (0, 1) and (1, 1).
    EXPECT_EQ(map.fill({1, 0}), 3) << "what is already filled acts as a wall";
}

TEST(FloodFill2, RefusesBuffersThatAreTooSmall) {
    room map(8, std::string(40, '.'));
    // Six rows claim 48 cells where the map has 40. The two ints of bits would be enough, so this
    // failure is about the cells.
    map.size.y = 6;
    EXPECT_THROW(map.fill({0, 0}), std::out_of_range);
    // 32 bits are now too few for 48 cells. The different exception shows that the bits are
    // checked before the cells.
    map.bits.resize(1);
    EXPECT_THROW(map.fill({0, 0}), std::invalid_argument);
}

TEST(FloodFill2, TheClosestCellIsTheFirstHitInBufferOrder) {
    room map(4, "..##");
    map.fill({0, 0});
    // From (2, 0) these lead to a wall, to filled cell 0 and to filled cell 1. Cell 1 is nearer
    // but comes later, so the offsets must be sorted by distance for the answer to be the closest.
    const point2 offsets[] = {{1, 0}, {-2, 0}, {-1, 0}};
    EXPECT_EQ(floodFill2::closestInFillArea({2, 0}, map.min, map.max, 4, map.bits, offsets, 3), point2(0, 0));
    // With one offset to try there is no hit, and the start comes back.
    EXPECT_EQ(floodFill2::closestInFillArea({2, 0}, map.min, map.max, 4, map.bits, offsets, 1), point2(2, 0));
}

}  // namespace
}  // namespace quern
