#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The running components, listed per frame hook by class order and then by when they joined. For the engine's own use.
class HookLists {
public:
    /// The component became enabled on an active object, or stopped being so.
    static void join(Component& component);
    static void leave(Component& component);

    /// Runs the first-frame hooks that are owed, also those that these cause.
    static void runFirstFrames();
    /// Runs one hook on all that were listed when the walk began.
    static void run(FrameHook hook);

private:
    static void list(Component& component);
};

}  // namespace engine
