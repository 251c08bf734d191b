#pragma once

#include <memory>

#include "quern/core/grid_base2.h"

namespace quern {

/// A grid whose sides are powers of two, or else one of any size.
template <class T>
std::unique_ptr<iGrid2<T>> createGrid(point2 size);
/// The same over the caller's array, which it shares.
template <class T>
std::unique_ptr<iGrid2<T>> createGrid(point2 size, const sharedArray<T>& data);

/// A grid of any size.
template <class T>
class grid2 : public iGrid2<T> {
public:
    grid2() : grid2(0, 0) {}
    grid2(int width, int height) : grid2(point2(width, height)) {}
    explicit grid2(point2 size) { this->startOver(size); }
    /// Shares the caller's array.
    grid2(point2 size, const sharedArray<T>& data) { this->setElements(size, data); }
    /// Copies the cells, but not the border and default values.
    explicit grid2(const iGrid2<T>& copy) : grid2(copy.size()) { this->overwrite(copy); }
    grid2(const grid2& copy) : grid2(static_cast<const iGrid2<T>&>(copy)) {}
    grid2(grid2&&) noexcept = default;
    grid2& operator=(grid2&&) noexcept = default;

    /// Setting the current size again keeps the cells.
    void setSize(point2 size) override {
        if (size != this->size()) this->startOver(size);
    }
    using iGrid2<T>::setSize;
};

/// A grid whose sides are powers of two. Any other size throws NonPowerOfTwoException and changes nothing.
template <class T>
class gridSquared2 : public iGrid2<T> {
public:
    gridSquared2() = default;
    gridSquared2(int width, int height) : gridSquared2(point2(width, height)) {}
    explicit gridSquared2(point2 size) { gridSquared2::setSize(size); }
    /// Shares the caller's array.
    gridSquared2(point2 size, const sharedArray<T>& data) {
        if (!point2::isPowerOfTwo(size)) throw NonPowerOfTwoException();
        this->setElements(size, data);
    }
    /// Copies the cells, but not the border and default values.
    explicit gridSquared2(const iGrid2<T>& copy) : gridSquared2(copy.size()) { this->overwrite(copy); }
    gridSquared2(const gridSquared2& copy) : gridSquared2(static_cast<const iGrid2<T>&>(copy)) {}
    gridSquared2(gridSquared2&&) noexcept = default;
    gridSquared2& operator=(gridSquared2&&) noexcept = default;

    /// Refills the grid also when the size stays the same.
    void setSize(point2 size) override {
        gridChecks::requirePositive(size);
        gridChecks::requirePowerOfTwo(size.x, "width");
        gridChecks::requirePowerOfTwo(size.y, "height");
        this->startOver(size);
    }
    using iGrid2<T>::setSize;

    /// A copy of the cells from areaMin up to, but without, areaMax; null for an empty area.
    std::unique_ptr<iGrid2<T>> getSubGrid(point2 areaMin, point2 areaMax) const {
        const point2 size = areaMax - areaMin;
        if (size.x <= 0 || size.y <= 0) return nullptr;

        auto part = createGrid<T>(size);
        part->setDefaultValue(this->defaultValue());
        part->setBorderValue(this->borderValue());
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) part->set(x, y, this->get(areaMin.x + x, areaMin.y + y));
        }
        return part;
    }

protected:
    void checkSize(point2 size) const override {
        gridChecks::requirePositive(size);
        gridChecks::requirePowerOfTwo(size.x);
        gridChecks::requirePowerOfTwo(size.y);
    }
};

/// A power-of-two grid whose cells each stand for a square sector of a finer space.
template <class T>
class sectorGridSquared2 : public gridSquared2<T> {
public:
    sectorGridSquared2(point2 size, int subSize) {
        setSubSize(subSize);
        gridChecks::requirePowerOfTwo(size.x, "size.x");
        gridChecks::requirePowerOfTwo(size.y, "size.y");
        this->startOver(size);
    }

    /// The side of a sector: a power of two, at least 2.
    int subSize() const { return 1 << _subShift; }
    void setSubSize(int value) {
        if (value < 2) throw std::invalid_argument("SubSize can't be less than 2.");
        gridChecks::requirePowerOfTwo(value, "SubSize");
        _subShift = mathr::logIntCeil2(value);
    }

    /// The sector that holds a position.
    point2 toSector(point2 position) const { return position >> _subShift; }
    point2 toSector(int x, int y) const { return toSector({x, y}); }
    /// The first position of a sector.
    point2 toWorld(point2 sector) const { return sector << _subShift; }

private:
    int _subShift = 1;
};

template <class T>
std::unique_ptr<iGrid2<T>> createGrid(point2 size) {
    if (point2::isPowerOfTwo(size)) return std::make_unique<gridSquared2<T>>(size);
    return std::make_unique<grid2<T>>(size);
}

template <class T>
std::unique_ptr<iGrid2<T>> createGrid(point2 size, const sharedArray<T>& data) {
    if (point2::isPowerOfTwo(size)) return std::make_unique<gridSquared2<T>>(size, data);
    return std::make_unique<grid2<T>>(size, data);
}

}  // namespace quern
