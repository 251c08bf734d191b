#pragma once

#include <optional>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine::redraw {

namespace detail {
inline bool pending = true;

// Exactly equal: `==` of colours and vectors allows for rounding, and a change below it must still be drawn.
template <class T, class U>
bool same(const T& a, const U& b) {
    return a == b;
}
inline bool same(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
inline bool same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}
inline bool same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool same(Vector4 a, Vector4 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
template <class T, class U>
bool same(const std::optional<T>& a, const U& b) {
    return a.has_value() && same(*a, b);
}
}  // namespace detail

/// Notes that the next picture may differ from the one on screen. Everything that changes what is drawn calls it: a
/// frame with no such call since the last picture is neither drawn nor shown.
inline void mark() {
    detail::pending = true;
}

/// Gives a setting a value, and marks a change unless it held exactly that value already: what a screen sets every
/// frame as it stands draws nothing.
template <class T, class U>
void assign(T& setting, U&& value) {
    if (detail::same(setting, value)) return;
    mark();
    setting = std::forward<U>(value);
}

/// Whether a picture is due, and from now on none is until the next `mark`.
inline bool take() {
    const bool due = detail::pending;
    detail::pending = false;
    return due;
}

/// Whether anything has asked for a picture since the last `take`.
inline bool isPending() {
    return detail::pending;
}

}  // namespace engine::redraw
