/*
 * Holds the index arithmetic and size checks behind the grids. A size is stored only after it
 * passes, and a side of 0 raises a range error before any division by it.
 */
#include "quern/core/grid_base2.h"

#include <stdexcept>

namespace quern {

point2 iGridIndexer2::fromIndex(int index) const {
    if (_width == 0) throwIndexOutOfRange(index, 0);
    return {index % _width, index / _width};
}

void iGridIndexer2::setSizeValues(int width, int height) {
    if (width < 0 || height < 0 || std::int64_t{width} * height > INT32_MAX) {
        throw std::invalid_argument("A grid cannot have the size " + point2(width, height).ToString());
    }
    _width = width;
    _height = height;
}

int iGridIndexer2::loop(int value, int side) {
    if (side == 0) throwIndexOutOfRange(value, 0);
    // For a power of two the mask also wraps negative values: -1 & 7 is 7. Otherwise % keeps the
    // sign, so -1 % 5 is -1 and becomes 4.
    const int mask = side - 1;
    if ((side & mask) == 0) return value & mask;

    const int rest = value % side;
    return rest < 0 ? rest + side : rest;
}

void gridChecks::requirePositive(point2 size) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("Width and height must be greater than 0");
}

void gridChecks::requirePowerOfTwo(int number, std::string_view name) {
    if (mathr::isPowerOfTwo(number)) return;
    throw name.empty() ? NonPowerOfTwoException(number) : NonPowerOfTwoException(number, name);
}

}  // namespace quern
