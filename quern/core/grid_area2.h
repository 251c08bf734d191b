#pragma once

#include "quern/core/grid2.h"

namespace quern {

/// A movable window of cells around a centre. Its content moves with it.
template <class T>
class gridArea2 {
public:
    /// An area without a map; setSize makes one.
    gridArea2() = default;
    explicit gridArea2(point2 size) : gridArea2(point2::zero, size) {}
    gridArea2(point2 pos, point2 size) : _center(pos) {
        setSizeInternal(size);
        _valueMap = createGrid<T>(this->size());
    }

    /// The cells, with (0, 0) at min(); null before there is a size.
    iGrid2<T>* valueMap() const { return _valueMap.get(); }
    point2 point() const { return _center; }
    /// The first and the last cell.
    point2 min() const { return _min; }
    point2 max() const { return _max; }
    point2 size() const { return _max - _min + point2::one; }

    bool contains(point2 p) const { return point2::insideRect(p, _min, _max); }
    point2 clamp(point2 p) const { return point2::clamp(p, _min, _max); }
    /// A cell's place in the map.
    point2 toLocal(point2 p) const { return p - _min; }

    /// The map's operations of the same names, in outside coordinates.
    const T& get(point2 p) const { return map().get(toLocal(p)); }
    const T& getSafe(point2 p) const { return map().getSafe(toLocal(p)); }
    void set(point2 p, const T& value) { map().set(toLocal(p), value); }
    void setSafe(point2 p, const T& value) { map().setSafe(toLocal(p), value); }
    void clearMap() { map().clear(); }

    /// Puts the centre somewhere else.
    void moveArea(point2 to) {
        _min += to - _center;
        _max += to - _center;
        _center = to;
    }

    /// Resizes around the centre, keeping the overlapping cells of the map.
    void setSize(point2 size) {
        setSizeInternal(size);
        createMap();
    }

    /// From the next setSize on, odd sides lose their last row or column.
    void setForceEvenSize(bool value) { _forceEvenSize = value; }

private:
    iGrid2<T>& map() const {
        if (!_valueMap) throw std::logic_error("The grid area has no size yet");
        return *_valueMap;
    }

    void setSizeInternal(point2 size) {
        const point2 half = size / 2;
        _min = _center - half;
        _max = _center + half - point2::one + (_forceEvenSize ? point2::zero : size % 2);
    }

    void createMap() {
        if (!_valueMap) {
            _valueMap = std::make_unique<grid2<T>>(size());
            return;
        }

        // A power-of-two map cannot take on any other size.
        if (point2::isPowerOfTwo(_valueMap->size()) && !point2::isPowerOfTwo(size())) {
            auto plain = std::make_unique<grid2<T>>(*_valueMap);
            plain->setBorderValue(_valueMap->borderValue());
            plain->setDefaultValue(_valueMap->defaultValue());
            _valueMap = std::move(plain);
        }
        _valueMap->resize(size());
    }

    std::unique_ptr<iGrid2<T>> _valueMap;
    point2 _min;
    point2 _max;
    point2 _center;
    bool _forceEvenSize = false;
};

}  // namespace quern
