#pragma once

#include "engine/math/vector.h"

namespace engine {

/// A rectangle given by its corner of least x and y, and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    template <Number X = float, Number Y = float, Number W = float, Number H = float>
    constexpr Rect(X x, Y y, W width, H height)
        : x(static_cast<float>(x)),
          y(static_cast<float>(y)),
          width(static_cast<float>(width)),
          height(static_cast<float>(height)) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    /// The rectangle between two corners.
    static constexpr Rect fromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return min() + size() / 2; }

    /// Whether a point is inside; the far edges do not count.
    constexpr bool contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    /// Whether two rectangles share some area.
    constexpr bool overlaps(const Rect& other) const {
        return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
