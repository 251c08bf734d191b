#pragma once

namespace engine::redraw {

namespace detail {
inline bool pending = true;
}

/// Notes that the next picture may differ from the one on screen. Everything that changes what is drawn calls it: a
/// frame with no such call since the last picture is neither drawn nor shown.
inline void mark() {
    detail::pending = true;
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
