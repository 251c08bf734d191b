#pragma once

#include "quern/core/point2.h"

/// Index and bounds arithmetic for cells that are kept row by row in a plain array.
namespace quern::gridTools2 {

/// The flat index of a cell.
constexpr int toIndex(int x, int y, int width) {
    return x + y * width;
}
constexpr int toIndex(point2 p, int width) {
    return toIndex(p.x, p.y, width);
}

/// The cell at a flat index.
constexpr point2 fromIndex(int index, int width) {
    return {index % width, index / width};
}

/// Whether a cell lies in the grid.
constexpr bool contains(point2 p, int gridWidth, int gridHeight) {
    return p.x >= 0 && p.x < gridWidth && p.y >= 0 && p.y < gridHeight;
}
constexpr bool contains(point2 p, point2 gridSize) {
    return contains(p, gridSize.x, gridSize.y);
}

/// Whether a cell lies in the grid and not on its outermost ring.
constexpr bool containsInsideBorder1(point2 p, point2 gridSize) {
    return contains(p - point2::one, gridSize - point2::two);
}

/// Whether the box min..max overlaps the grid.
constexpr bool containsBounds(point2 min, point2 max, point2 gridSize) {
    return max.x >= 0 && max.y >= 0 && min.x < gridSize.x && min.y < gridSize.y;
}

/// Per axis, the cells to the edge that a direction points at; the largest int where it points at neither.
constexpr point2 rayDistanceToGridEdge(point2 point, float directionX, float directionY, point2 gridSize) {
    const auto along = [](int position, float direction, int side) {
        if (direction > 0) return side - position;
        return direction < 0 ? position : INT32_MAX;
    };
    return {along(point.x, directionX, gridSize.x), along(point.y, directionY, gridSize.y)};
}

}  // namespace quern::gridTools2
