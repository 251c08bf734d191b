#pragma once

#include <span>

#include "quern/core/array.h"
#include "quern/core/grid_tools2.h"
#include "quern/core/horizontal_line2.h"

namespace quern {

/// Says which cells a fill may enter. The fill takes any class with such a function; a final one is inlined.
template <class T>
class iEvaluator {
public:
    virtual ~iEvaluator() = default;
    virtual bool evaluate(const T& value) const = 0;
};

}  // namespace quern

/// Fills the region of cells that share sides, one horizontal run at a time, in buffers that the caller reuses.
namespace quern::floodFill2 {
namespace detail {

/// The first index from `from` up to `end` whose bit is `value`, or else `end`.
int findBit(std::span<const int> bits, int from, int end, bool value);
/// Sets the bits from `from` up to, but without, `end`.
void setBits(std::span<int> bits, int from, int end);
/// Throws unless the cells cover the grid and the bits cover the cells.
void checkBuffers(int gridWidth, int gridHeight, std::size_t cellCount, std::size_t wordCount);

inline bool isSet(std::span<const int> bits, int index) {
    return (bits[index >> 5] >> (index & 31) & 1) != 0;
}

/// Appends, growing the storage only when it is really full.
template <class T>
void push(array<T>& list, T value) {
    if (list.count >= list.elements.size()) {
        sharedArray<T> larger(2 * list.countL() + 1);
        std::ranges::copy(list, larger.begin());
        list.elements = larger;
    }
    list.addFast(value);
}

/// The first index from `from` up to `end` whose cell is filled or rejected, or else `end`.
template <class T, class Evaluator>
int endOfRun(const T* cells, std::span<const int> bits, Evaluator& evaluator, int from, int end) {
    // Looking at the bits a stretch at a time keeps a short run in a long row cheap.
    constexpr int stretch = 256;
    while (from < end) {
        const int limit = end - from > stretch ? from + stretch : end;
        const int filled = findBit(bits, from, limit, true);
        while (from < filled && evaluator.evaluate(cells[from])) ++from;
        if (from < limit) break;
    }
    return from;
}

}  // namespace detail

/// Pushes the first cell of every open run of row y in the columns x to x + xSteps, which must lie in the grid.
template <class Cells, class Evaluator>
void pushNeighborsY(int gridWidth, const Cells& grid, std::span<const int> fillGrid, array<int>& stack,
                    Evaluator&& evaluator, int x, int y, int xSteps) {
    const int first = gridTools2::toIndex(x, y, gridWidth);
    const int end = first + xSteps + 1;
    for (int i = first; i < end; ++i) {
        if (detail::isSet(fillGrid, i)) {
            i = detail::findBit(fillGrid, i, end, false) - 1;
        } else if (evaluator.evaluate(std::data(grid)[i])) {
            detail::push(stack, i);
            i = detail::endOfRun(std::data(grid), fillGrid, evaluator, i + 1, end);
        }
    }
}

/// Fills from p within areaMin..areaMax and gives the number of cells filled; 0 when p itself cannot be filled.
/// `grid` is any flat list of cells. Their bits are set in `fillGrid`, where bits already set act as walls.
/// The runs, some of which may be empty, are appended to `resultLines`. It and `stack` grow when full.
template <class Cells, class Evaluator>
int fill(point2 p, point2 areaMin, point2 areaMax, int gridWidth, int gridHeight, const Cells& grid,
         std::span<int> fillGrid, array<int>& stack, Evaluator&& evaluator, array<horizontalLine2>& resultLines,
         point2& filledMin, point2& filledMax) {
    filledMin = filledMax = p;
    if (!gridTools2::contains(p, gridWidth, gridHeight)) return 0;
    detail::checkBuffers(gridWidth, gridHeight, std::size(grid), fillGrid.size());

    const auto* cells = std::data(grid);
    const auto isOpen = [&](int index) { return !detail::isSet(fillGrid, index) && evaluator.evaluate(cells[index]); };
    const point2 min = point2::max(areaMin, point2::zero);
    const point2 max = point2::min(areaMax, {gridWidth - 1, gridHeight - 1});
    const int seed = gridTools2::toIndex(p, gridWidth);
    if (!point2::insideRect(p, min, max) || !isOpen(seed)) return 0;

    int count = 0;
    stack.count = 0;
    detail::push(stack, seed);
    while (stack.count > 0) {
        const int index = stack.popFast();
        const int y = index / gridWidth;
        const int row = y * gridWidth;

        int first = index + 1;
        while (first > row + min.x && isOpen(first - 1)) --first;
        const int end = detail::endOfRun(cells, fillGrid, evaluator, index + 1, row + max.x + 1);
        detail::setBits(fillGrid, first, end);
        count += end - first;

        const horizontalLine2 run(y, first - row, end - row - 1);
        detail::push(resultLines, run);
        filledMin = point2::min(filledMin, {run.xStart, y});
        filledMax = point2::max(filledMax, {run.xEnd, y});

        const int steps = horizontalLine2::length(run);
        if (y > min.y) pushNeighborsY(gridWidth, grid, fillGrid, stack, evaluator, run.xStart, y - 1, steps);
        if (y < max.y) pushNeighborsY(gridWidth, grid, fillGrid, stack, evaluator, run.xStart, y + 1, steps);
    }
    return count;
}

/// The point itself when it is filled; otherwise the first filled cell at one of the offsets, in their order;
/// otherwise the point again. Only cells within areaMin..areaMax count.
point2 closestInFillArea(point2 outsidePoint, point2 areaMin, point2 areaMax, int gridWidth,
                         std::span<const int> fillGrid, std::span<const point2> circleAreabuffer, int circleAreaCount);

}  // namespace quern::floodFill2
