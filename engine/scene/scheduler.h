#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// Runs routines and delayed calls. For the engine's own use; `Component` is the way in.
class Scheduler {
public:
    static RoutineHandle start(Component& owner, Routine routine, std::string_view name);
    /// An empty name stands for all of the owner's routines or calls.
    static void stopRoutines(Component& owner, std::string_view name = {});

    /// An interval of 0 calls once.
    static void schedule(Component& owner, std::string_view name, float delay, float interval,
                         std::function<void()> call);
    static void cancelCalls(const Component& owner, std::string_view name = {});
    static bool hasCall(const Component& owner, std::string_view name);

    static void runDueCalls();
    static void resumeRoutines(Wait::Kind kind);
    /// Frees the routines that have ended; their locals may still point into their owners.
    static void dropEnded();

private:
    static void step(detail::RoutineState& state);
};

}  // namespace engine
