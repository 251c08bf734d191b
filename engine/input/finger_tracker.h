#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"

namespace engine {

/// Turns finger events, which come at any moment, into one list of touches for each frame.
class FingerTracker {
public:
    /// Queues a press (`Began`), a move (`Moved`) or a lift (`Ended`, `Cancelled`; these need no position).
    void post(input::FingerKey key, TouchPhase phase, Vector2 position = {});

    /// Queues the cancelling of every finger that is down or about to be.
    void cancelAll();

    /// Applies the queue, but for what must wait so that a press and a lift each get a frame of their own, and a lift
    /// comes after the frame of the finger's last move. `framesLeft` frames, this one included, share what the devices
    /// last told: each finger's waiting moves are spread over them, as the finger made them over that time.
    void beginFrame(int framesLeft = 1);

    const std::vector<Touch>& touches() const { return touches_; }

    /// The finger that stands for the mouse: it keeps that part until it lifts, and the next to land takes over.
    const Touch* first() const;

private:
    struct Event {
        input::FingerKey key;
        TouchPhase phase;
        Vector2 position;
    };

    void ageTouches();
    bool mustWait(const Event& event) const;
    std::map<input::FingerKey, int> movesToApply(int framesLeft) const;
    void apply(const Event& event);
    void press(const Event& event);
    std::optional<std::size_t> indexOf(input::FingerKey key) const;

    std::vector<Event> queue_;
    std::vector<Touch> touches_;
    std::vector<input::FingerKey> keys_;  ///< One for each touch.
    std::optional<input::FingerKey> firstKey_;
};

}  // namespace engine
