#pragma once

#include <algorithm>
#include <vector>

#include "quern/core/array.h"
#include "quern/core/bits.h"
#include "quern/core/horizontal_line2.h"
#include "quern/core/point2.h"

namespace tovemark {

/// What the scan-line fill works in, kept from one fill to the next. The fill enlarges the lists when they are full.
struct floodFillBuffers {
    floodFillBuffers(quern::point2 size, int capacity)
        : Filled(quern::bitArray32::allocateArray(size.x * size.y, 1)),
          Stack(quern::array<int>::create(capacity)),
          Lines(quern::array<quern::horizontalLine2>::create(capacity)) {}

    /// Forgets the last fill.
    void reset() {
        std::ranges::fill(Filled, 0);
        Lines.count = 0;
    }

    std::vector<int> Filled;                     ///< One bit for each visited cell.
    quern::array<int> Stack;                     ///< The seeds that wait.
    quern::array<quern::horizontalLine2> Lines;  ///< The runs of the last fill.
};

}  // namespace tovemark
