/*
 * Covers the grid classes and their helpers: reading outside the bounds, resizing, sharing
 * storage, cutting out parts and converting between cells, sectors and world positions. Many tests
 * fill a grid with its own indexes, so an expected number tells which cell was reached: index = y
 * * width + x. Refused sizes are compared by message, and the grid is then read again to show that
 * it did not change.
 */
#include "quern/core/grid2.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "quern/core/grid_area2.h"
#include "quern/core/grid_tools2.h"
#include "quern/geometry/grid_squared_world2.h"

namespace quern {
namespace {

template <class Grid>
Grid numbered(int width, int height) {
    Grid grid(width, height);
    std::iota(grid.begin(), grid.end(), 0);
    return grid;
}

std::vector<int> cellsOf(const iGrid2<int>& grid) {
    return {grid.begin(), grid.end()};
}

template <class Action>
std::string failureOf(Action action) {
    // Turns the exception into its text, so that a missing one shows up as a readable mismatch.
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no failure";
}

TEST(Grid2, ReadsOutsideInFourWays) {
    auto grid = numbered<grid2<int>>(4, 3);
    grid.setBorderValue(-1);
    EXPECT_EQ(grid.getSafe(4, 0), -1);
    // Clamping leads to (0, 2), index 8. Repeating on the next line wraps -9 to column 3 and -1 to
    // row 2, index 11.
    EXPECT_EQ(grid.getClamped(-5, 99), 8);
    EXPECT_EQ(grid.getRepeated(-9, -1), 11);
    // get() checks the index and not the column, so column 4 of row 0 is the first cell of row 1.
    // Row 3 below gives index 12, which is outside the storage.
    EXPECT_EQ(grid.get(4, 0), 4);
    EXPECT_THROW(grid.set(0, 3, 1), std::out_of_range);
    EXPECT_THROW(grid2<int>(0, 3).getRepeated(1, 1), std::out_of_range);
}

TEST(Grid2, ResizeKeepsCellsAndSetSizeDoesNot) {
    auto grid = numbered<grid2<int>>(4, 2);
    grid.setDefaultValue(9);
    // The size is the same, so the cells are kept, as the resize below still finds them. It keeps
    // columns 0 and 1 of both rows and fills the new row with the default.
    grid.setSize(4, 2);
    grid.resize(2, 3);
    EXPECT_EQ(cellsOf(grid), (std::vector{0, 1, 4, 5, 9, 9}));
    grid.setSize(1, 2);
    EXPECT_EQ(cellsOf(grid), (std::vector{9, 9}));
    // Smaller sizes reuse the first storage of 4 * 2 cells.
    EXPECT_EQ(grid.elements().size(), 8);
    EXPECT_THROW(grid.setSize(-1, -1), std::invalid_argument);
}

TEST(Grid2, SharesGivenStorageButCopiesOtherGrids) {
    const sharedArray<bool> flags(6);
    grid2<bool> grid({3, 2}, flags);
    grid.setBorderValue(true);
    const grid2<bool> copy(grid);
    grid[{1, 1}] = true;
    // Cell (1, 1) at width 3 is index 4 of the array handed in. The copy has cells of its own and
    // does not take over the border value.
    EXPECT_TRUE(flags[4]);
    EXPECT_FALSE(copy.get(1, 1));
    EXPECT_FALSE(copy.borderValue());
    EXPECT_EQ(grid2<engine::Color>(1, 1)[0], engine::Color::clear());
}

TEST(GridSquared2, RefusesOtherSizesAndStaysAsItWas) {
    auto grid = numbered<gridSquared2<int>>(2, 2);
    EXPECT_EQ(failureOf([&] { grid.setSize(8, 6); }), "Power-of-two value of \"height\" was expected. 6");
    EXPECT_EQ(failureOf([&] { grid.setSize(0, 8); }), "Width and height must be greater than 0");
    EXPECT_EQ(failureOf([&] { grid.resize(12, 8); }), "Power-of-two value was expected. 12");
    EXPECT_EQ(cellsOf(grid), (std::vector{0, 1, 2, 3}));
    // Unlike grid2, setting the present size clears the cells here.
    grid.setSize(2, 2);
    EXPECT_EQ(cellsOf(grid), (std::vector{0, 0, 0, 0}));
}

TEST(GridSquared2, CutsOutSubGridsOfTheFittingKind) {
    const auto grid = numbered<gridSquared2<int>>(8, 4);
    // The upper corner is exclusive: columns 2 to 4 of rows 2 and 3, starting at 2 * 8 + 2 = 18.
    // An area of 4 by 2 gives a squared grid, which refuses 3 by 3, and an empty area gives null.
    EXPECT_EQ(cellsOf(*grid.getSubGrid({2, 2}, {5, 4})), (std::vector{18, 19, 20, 26, 27, 28}));
    EXPECT_THROW(grid.getSubGrid({2, 2}, {6, 4})->resize(3, 3), NonPowerOfTwoException);
    EXPECT_EQ(grid.getSubGrid({2, 2}, {2, 4}), nullptr);
}

TEST(GridSquared2, MapsSectorsAndWorldPositions) {
    sectorGridSquared2<int> sectors({32, 16}, 64);
    // Division by 64 rounds down, so -1 belongs to sector -1 and not to 0.
    EXPECT_EQ(sectors.toSector(100, -1), point2(1, -1));
    EXPECT_EQ(sectors.toWorld({3, 2}), point2(192, 128));
    EXPECT_EQ(failureOf([&] { sectors.setSubSize(1); }), "SubSize can't be less than 2.");

    const gridSquaredWorld2<int> world({16, 8});
    EXPECT_EQ(world.clamp(Vector3(-3, 9.5f, 7)), Vector3(0, 8, 7));
    // For a position the far edge still counts as inside; for a cell it is one past the last.
    EXPECT_TRUE(world.contains(Vector2(16, 8)));
    EXPECT_FALSE(world.contains(point2(16, 8)));
}

TEST(GridArea2, CarriesItsCellsThroughMovesAndAnyResize) {
    gridArea2<int> area({4, 2});
    // The cell lies one left of the centre. Moving the centre to (10, 10) takes it to (9, 10), and
    // the resize must leave it there.
    area.set({-1, 0}, 7);
    area.moveArea({10, 10});
    EXPECT_EQ(area.get({9, 10}), 7);

    area.setSize({5, 3});
    // Both corners are inclusive: 5 by 3 cells around (10, 10) reach 2 and 1 to either side.
    EXPECT_EQ(area.min(), point2(8, 9));
    EXPECT_EQ(area.max(), point2(12, 11));
    EXPECT_EQ(area.get({9, 10}), 7);
}

TEST(GridTools2, KnowsTheEdges) {
    EXPECT_EQ(gridTools2::rayDistanceToGridEdge({2, 3}, 1, -1, {10, 8}), point2(8, 3));
    // A direction of 0 never reaches an edge, hence INT32_MAX. For y only the sign matters: 8 - 3
    // = 5.
    EXPECT_EQ(gridTools2::rayDistanceToGridEdge({2, 3}, 0, 0.5f, {10, 8}), point2(INT32_MAX, 5));
    // The outermost cells are excluded, so (8, 6) is the last one inside a 10 by 8 grid.
    EXPECT_TRUE(gridTools2::containsInsideBorder1({8, 6}, {10, 8}));
    EXPECT_FALSE(gridTools2::containsInsideBorder1({9, 6}, {10, 8}));
}

}  // namespace
}  // namespace quern
