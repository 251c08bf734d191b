#pragma once

#include <algorithm>
#include <type_traits>

#include "engine/math/color.h"
#include "quern/core/point2.h"
#include "quern/core/shared_array.h"

namespace quern {

/// The size of a grid and the arithmetic of its cells, which are stored row by row from row 0.
class iGridIndexer2 {
public:
    int width() const { return _width; }
    int height() const { return _height; }
    point2 size() const { return {_width, _height}; }
    /// The number of cells in use.
    int capacity() const { return _width * _height; }

    /// The flat index of a cell. A cell beyond the end of a row names one in the next.
    int toIndex(int x, int y) const { return static_cast<int>(x + std::int64_t{y} * _width); }
    int toIndex(point2 p) const { return toIndex(p.x, p.y); }
    /// The cell at a flat index; throws std::out_of_range for a grid without columns.
    point2 fromIndex(int index) const;

    bool contains(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }
    bool contains(point2 p) const { return contains(p.x, p.y); }

    /// The nearest column, row or cell of the grid.
    int clampX(int x) const { return mathr::clamp(x, 0, _width - 1); }
    int clampY(int y) const { return mathr::clamp(y, 0, _height - 1); }
    point2 clamp(point2 p) const { return {clampX(p.x), clampY(p.y)}; }

    /// Wraps round as if the grid repeated endlessly; throws std::out_of_range for a side of 0.
    int loopX(int x) const { return loop(x, _width); }
    int loopY(int y) const { return loop(y, _height); }
    point2 loopPosition(int x, int y) const { return {loopX(x), loopY(y)}; }
    point2 loopPosition(point2 position) const { return loopPosition(position.x, position.y); }

protected:
    /// Throws std::invalid_argument for a negative side or more cells than an int counts.
    void setSizeValues(int width, int height);

private:
    static int loop(int value, int side);

    int _width = 0;
    int _height = 0;
};

/// What all grids share. Plain access checks only that the flat index lies in the storage (std::out_of_range).
template <class T>
class iGrid2 : public iGridIndexer2 {
public:
    virtual ~iGrid2() = default;

    /// Changes the size and fills the grid with the default value.
    virtual void setSize(point2 size) = 0;
    void setSize(int width, int height) { setSize({width, height}); }

    /// Changes the size and keeps the cells that the old and the new size share.
    void resize(point2 newSize) {
        if (newSize == size()) return;
        checkSize(newSize);

        const point2 oldSize = size();
        const sharedArray<T> old(std::span<const T>{cells()});
        setSize(newSize);
        copyCells(oldSize, [&](int x, int y) { return old[x + y * oldSize.x]; });
    }
    void resize(int width, int height) { resize({width, height}); }

    /// Takes the caller's array as the storage, shared and as it is.
    void setElements(point2 size, const sharedArray<T>& elements) {
        checkSize(size);
        setSizeValues(size.x, size.y);
        _elements = elements;
    }

    /// The storage itself. It never shrinks, so it can be longer than capacity().
    const sharedArray<T>& elements() const { return _elements; }

    /// The cells in use, row by row.
    std::span<T> cells() { return checkedFirst<T>(_elements, capacity()); }
    std::span<const T> cells() const { return checkedFirst<const T>(_elements, capacity()); }
    auto begin() { return cells().begin(); }
    auto end() { return cells().end(); }
    auto begin() const { return cells().begin(); }
    auto end() const { return cells().end(); }

    /// What getSafe gives outside the grid.
    const T& borderValue() const { return _borderValue; }
    void setBorderValue(const T& value) { _borderValue = value; }
    /// What new cells hold after a change of size.
    const T& defaultValue() const { return _defaultValue; }
    void setDefaultValue(const T& value) { _defaultValue = value; }

    T& operator[](int index) { return _elements[index]; }
    T& operator[](point2 p) { return _elements[toIndex(p)]; }
    const T& operator[](int index) const { return _elements[index]; }
    const T& operator[](point2 p) const { return get(p); }

    const T& get(int x, int y) const { return _elements[toIndex(x, y)]; }
    const T& get(point2 p) const { return get(p.x, p.y); }
    /// The cell, or the border value outside the grid.
    const T& getSafe(int x, int y) const { return contains(x, y) ? get(x, y) : _borderValue; }
    const T& getSafe(point2 p) const { return getSafe(p.x, p.y); }
    /// The nearest cell.
    const T& getClamped(int x, int y) const { return getClamped({x, y}); }
    const T& getClamped(point2 p) const { return get(clamp(p)); }
    /// The cell of the endlessly repeated grid.
    const T& getRepeated(int x, int y) const { return get(loopPosition(x, y)); }
    const T& getRepeated(point2 p) const { return get(loopPosition(p)); }

    void set(int index, const T& element) { _elements[index] = element; }
    void set(int x, int y, const T& element) { set(toIndex(x, y), element); }
    void set(point2 p, const T& element) { set(toIndex(p), element); }
    /// Ignores a point outside the grid.
    void setSafe(point2 p, const T& element) {
        if (contains(p)) set(p, element);
    }

    /// Sets every cell in use.
    void fill(const T& element) { std::ranges::fill(cells(), element); }
    /// Fills with zero, whatever the default value is.
    void clear() { fill(zeroValue()); }
    /// Copies the cells that both grids have.
    void overwrite(const iGrid2& other) {
        copyCells(other.size(), [&](int x, int y) { return other.get(x, y); });
    }

protected:
    iGrid2() = default;
    iGrid2(iGrid2&&) noexcept = default;
    iGrid2& operator=(iGrid2&&) noexcept = default;

    /// Throws for a size that this kind of grid cannot have.
    virtual void checkSize(point2 /*size*/) const {}

    /// Takes on a size, with every cell at the default value.
    void startOver(point2 size) {
        setSizeValues(size.x, size.y);
        if (!_elements || _elements.size() < capacity()) _elements = sharedArray<T>(capacity());
        fill(_defaultValue);
    }

private:
    static T zeroValue() {
        if constexpr (std::is_same_v<T, engine::Color>) {
            return engine::Color::clear();
        } else {
            return T{};
        }
    }

    template <class Read>
    void copyCells(point2 sourceSize, Read read) {
        const point2 shared = point2::min(size(), sourceSize);
        for (int y = 0; y < shared.y; ++y) {
            for (int x = 0; x < shared.x; ++x) set(x, y, read(x, y));
        }
    }

    sharedArray<T> _elements;
    T _borderValue = zeroValue();
    T _defaultValue = zeroValue();
};

/// Size checks of the power-of-two grids.
namespace gridChecks {

/// Throws std::invalid_argument unless both sides are above 0.
void requirePositive(point2 size);
/// Throws NonPowerOfTwoException, with the name if there is one.
void requirePowerOfTwo(int number, std::string_view name = {});

}  // namespace gridChecks
}  // namespace quern
