#pragma once

#include <string>

#include "quern/core/mathr.h"

namespace quern {

/// A run of cells in one row.
struct horizontalLine2 {
    constexpr horizontalLine2() = default;
    constexpr horizontalLine2(int y, int xStart, int xEnd) : y(y), xStart(xStart), xEnd(xEnd) {}

    static const horizontalLine2 zero;

    /// xEnd - xStart.
    static constexpr int length(horizontalLine2 line) { return line.xEnd - line.xStart; }

    /// Orders by row, then by start, the smaller first: -1, 0 or 1.
    static constexpr int sortDescending(horizontalLine2 a, horizontalLine2 b) {
        return a.y != b.y ? mathr::compare(a.y, b.y) : mathr::compare(a.xStart, b.xStart);
    }

    int CompareTo(horizontalLine2 other) const { return sortDescending(*this, other); }
    bool Equals(horizontalLine2 other) const { return *this == other; }
    int GetHashCode() const { return y ^ (xStart << 10) ^ (xEnd << 20); }

    /// For example "(y=4 x=2, 9)".
    std::string ToString() const {
        return "(y=" + std::to_string(y) + " x=" + std::to_string(xStart) + ", " + std::to_string(xEnd) + ")";
    }

    friend constexpr bool operator==(horizontalLine2, horizontalLine2) = default;

    int y = 0;
    int xStart = 0;
    int xEnd = 0;
};

inline constexpr horizontalLine2 horizontalLine2::zero{};

}  // namespace quern
