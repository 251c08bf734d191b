#pragma once

#include <utility>

namespace engine {
class Component;
}

namespace engine::redraw {

namespace detail {
inline bool pending = true;
inline void (*markerWatcher)(const Component&) = nullptr;
}  // namespace detail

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

/// From now on tells `watcher` of every component whose frame hook, delayed call or routine marks a change, whatever
/// was marked before it; none with nullptr. It is how a tool names what marks a screen that should be still.
inline void watchMarkers(void (*watcher)(const Component&)) {
    detail::markerWatcher = watcher;
}

/// Runs a call on behalf of a component, and tells the watcher of markers if the call marked.
template <class Call>
void runOnBehalfOf(const Component& component, Call&& call) {
    if (!detail::markerWatcher) [[likely]] {
        call();
        return;
    }
    const bool before = std::exchange(detail::pending, false);
    call();
    if (detail::pending) detail::markerWatcher(component);
    detail::pending = detail::pending || before;
}

}  // namespace engine::redraw
