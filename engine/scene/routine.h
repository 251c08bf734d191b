#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct RoutineState;
}

/// A started routine. `co_await` it to wait until it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

    bool running() const;
    /// Ends it at its next wait. Harmless when it has ended.
    void stop() const;

private:
    std::weak_ptr<detail::RoutineState> state_;
};

/// What a routine waits for; made by `nextFrame`, `seconds` and `endOfFrame`.
struct Wait {
    enum class Kind { Seconds, EndOfFrame };
    Kind kind = Kind::Seconds;
    float seconds = 0;
};

/// Goes on in the next frame, after its frame hooks.
inline Wait nextFrame() {
    return {};
}
/// Goes on once that much scaled time has passed, in the next frame at the earliest.
inline Wait seconds(float duration) {
    return {Wait::Kind::Seconds, duration};
}
/// Goes on when the frame has been drawn.
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A sequence that spans frames: a coroutine that `Component::startRoutine` runs. It may `co_await` a `Wait`, a
/// `RoutineHandle` or another `Routine`. Take parameters by value: references do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    /// Hands control back to the scheduler, and passes on what a nested routine threw.
    struct Pause {
        promise_type& promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Coroutine) const noexcept {}
        void await_resume() const {
            if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
        }
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Pause await_transform(Wait wait);
        Pause await_transform(const RoutineHandle& other);
        Pause await_transform(Routine nested);

        detail::RoutineState* state = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    Coroutine coroutine() const { return coroutine_; }

private:
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

}  // namespace engine
