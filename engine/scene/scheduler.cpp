/*
 * Keeps two lists, one of coroutines that pause and go on over many frames and one of functions to
 * call after a delay, and runs what is due in them. `start` runs a routine at once up to its first
 * wait, and `resumeRoutines` hands it back to `step` when that wait is over. Stopping and
 * cancelling only set a flag; entries leave the lists in `dropEnded` alone, which must therefore
 * not run from inside a routine or a call.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scene/marker_watch.h"
#include "engine/scene/time.h"

namespace engine {

struct detail::RoutineState {
    ~RoutineState() {
        while (!stack.empty()) stack.pop_back();  // Inner routines may refer to the locals of outer ones.
    }

    Component* owner = nullptr;
    std::string name;
    std::vector<Routine> stack;  ///< The routine, then those it awaits; the last one runs.
    bool ended = false;

    std::optional<Wait> wait;
    RoutineHandle awaited;
    double wakeTime = 0;
    int waitFrame = 0;
};

namespace {

using detail::RoutineState;

struct DelayedCall {
    ObjectId owner;
    std::string name;
    double due;
    float interval;
    std::function<void()> call;
    bool pending = true;

    bool matches(const Component& component, std::string_view wanted) const {
        return pending && owner == component.objectId() && (wanted.empty() || name == wanted);
    }
};

std::vector<std::shared_ptr<RoutineState>> routines;
std::vector<std::shared_ptr<DelayedCall>> calls;

}  // namespace

bool RoutineHandle::running() const {
    const auto state = state_.lock();
    return state && !state->ended;
}

void RoutineHandle::stop() const {
    if (const auto state = state_.lock()) state->ended = true;
}

Routine::Pause Routine::promise_type::await_transform(Wait wait) {
    state->wait = wait;
    return {*this};
}

// A handle whose routine has already ended sets no wait, so `step` carries straight on. Otherwise
// the wait for the next frame is only a minimum: `resumeRoutines` holds the routine back as long
// as `awaited` runs.
Routine::Pause Routine::promise_type::await_transform(const RoutineHandle& other) {
    state->awaited = other;
    if (other.running()) state->wait = nextFrame();
    return {*this};
}

Routine::Pause Routine::promise_type::await_transform(Routine nested) {
    nested.coroutine().promise().state = state;
    state->stack.push_back(std::move(nested));
    return {*this};
}

RoutineHandle Scheduler::start(Component& owner, Routine routine, std::string_view name) {
    const auto state = std::make_shared<RoutineState>();
    state->owner = &owner;
    state->name = name;
    routine.coroutine().promise().state = state.get();
    state->stack.push_back(std::move(routine));
    routines.push_back(state);
    owner.hasRoutines_ = true;
    step(*state);
    return RoutineHandle(state);
}

void Scheduler::step(RoutineState& state) {
    state.wait.reset();
    while (!state.wait && !state.ended) {
        state.stack.back().coroutine().resume();
        // Resuming may have pushed a nested routine, so the top is looked up again. When A awaits
        // B the stack becomes [A, B]; B runs on the next pass, and once done it is popped and A
        // goes on with B's error, or none, in its promise.
        const Routine::Coroutine top = state.stack.back().coroutine();
        if (!top.done()) continue;
        const std::exception_ptr error = top.promise().error;
        state.stack.pop_back();
        if (!state.stack.empty() && !state.ended) {
            state.stack.back().coroutine().promise().error = error;
            continue;
        }
        state.ended = true;
        if (error) guarded(*state.owner, [&] { std::rethrow_exception(error); });
    }
    if (state.ended) return;
    state.wakeTime = Time::preciseTime() + state.wait->seconds;
    state.waitFrame = Time::framesBegun();
}

void Scheduler::stopRoutines(Component& owner, std::string_view name) {
    if (!owner.hasRoutines_) return;
    // Only marks them: one of these may be the routine now running, whose frame must outlast this
    // call.
    for (const auto& state : routines) {
        if (state->owner == &owner && (name.empty() || state->name == name)) state->ended = true;
    }
    if (name.empty()) owner.hasRoutines_ = false;
}

void Scheduler::resumeRoutines(Wait::Kind kind) {
    // The count is taken first, so routines started during the walk are left for a later one.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& state = *routines[i];
        if (state.ended || state.wait->kind != kind || state.awaited.running()) continue;
        // Even a wait of 0 seconds needs a later frame. A wait of 0.5 begun at 2.0 is up once the
        // clock reaches 2.5. Waits for the end of the frame heed neither condition.
        const bool timeIsUp = state.waitFrame < Time::framesBegun() && Time::reached(state.wakeTime);
        if (kind == Wait::Kind::EndOfFrame || timeIsUp) redraw::runOnBehalfOf(*state.owner, [&] { step(state); });
    }
}

void Scheduler::dropEnded() {
    // Freeing a routine runs its locals' destructors, which must find the list in order.
    std::vector<std::shared_ptr<RoutineState>> ended;
    for (auto& state : routines) {
        if (state->ended) ended.push_back(std::move(state));
    }
    std::erase(routines, nullptr);
    std::erase_if(calls, [](const auto& call) { return !call->pending || !call->owner.alive(); });
}

void Scheduler::schedule(Component& owner, std::string_view name, float delay, float interval,
                         std::function<void()> call) {
    const double due = Time::preciseTime() + (delay > 0 ? delay : 0);
    calls.push_back(std::make_shared<DelayedCall>(
        DelayedCall{owner.objectId(), std::string(name), due, interval, std::move(call)}));
}

void Scheduler::cancelCalls(const Component& owner, std::string_view name) {
    for (const auto& call : calls) {
        if (call->matches(owner, name)) call->pending = false;
    }
}

bool Scheduler::hasCall(const Component& owner, std::string_view name) {
    return std::ranges::any_of(calls, [&](const auto& call) { return call->matches(owner, name); });
}

void Scheduler::runDueCalls() {
    std::vector<DelayedCall*> due;
    for (const auto& call : calls) {
        if (Time::reached(call->due)) due.push_back(call.get());
    }
    std::ranges::stable_sort(due, {}, &DelayedCall::due);
    for (DelayedCall* call : due) {
        const auto* owner = static_cast<Component*>(call->owner.get());
        if (!owner || !call->pending) continue;
        // Both fields are updated before the call, so that it can cancel itself for good. The next
        // time counts from the last due time, not from now: due at 1.0 with an interval of 0.5 and
        // run at 1.02, it is next due at 1.5.
        call->pending = call->interval > 0;
        call->due += call->interval;
        redraw::runOnBehalfOf(*owner, [&] { guarded(*owner, call->call); });
    }
}

}  // namespace engine
