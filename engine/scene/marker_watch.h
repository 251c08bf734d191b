#pragma once

#include <utility>

#include "engine/scene/redraw.h"

namespace engine {
class Component;
}

namespace engine::redraw {

namespace detail {
inline void (*markerWatcher)(const Component&) = nullptr;
}

/// From now on tells `watcher` of every component whose frame hook, delayed call or routine marks a change, whatever
/// was marked before it; none with nullptr. It is how a tool names what marks a screen that should be still.
inline void watchMarkers(void (*watcher)(const Component&)) {
    detail::markerWatcher = watcher;
}

/// Whether a watcher of markers is set.
inline bool isWatchingMarkers() {
    return detail::markerWatcher != nullptr;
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
