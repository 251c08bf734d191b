/*
 * Queues finger events as they come and turns them into touches once a frame. `beginFrame` first
 * ages the touches of the last frame, then takes the queue in order and either applies an event or
 * puts it back for a later frame. An event is put back when its finger has used up its share of
 * moves, or when applying it now would hide a press, a drag or a lift from the frame. `touches_`
 * and `keys_` run in parallel, so an index found in one holds for the other.
 */
#include "engine/input/finger_tracker.h"

#include <algorithm>
#include <set>
#include <utility>

namespace engine {

void FingerTracker::post(input::FingerKey key, TouchPhase phase, Vector2 position) {
    queue_.push_back({key, phase, position});
}

void FingerTracker::cancelAll() {
    // The keys are gathered before anything is posted, since `post` appends to the queue that is
    // being read. The set gives a finger that is both down and queued just one cancel.
    std::set<input::FingerKey> keys(keys_.begin(), keys_.end());
    for (const Event& event : queue_) keys.insert(event.key);
    for (const input::FingerKey key : keys) post(key, TouchPhase::Cancelled);
}

void FingerTracker::beginFrame(int framesLeft) {
    ageTouches();

    std::map<input::FingerKey, int> moves = movesToApply(framesLeft);
    // The queue is emptied first, so that during the loop `queue_` holds only the events put back
    // in this frame; `mustWait` relies on that.
    for (const Event& event : std::exchange(queue_, {})) {
        const bool spread = event.phase == TouchPhase::Moved && moves[event.key]-- <= 0;
        if (spread || mustWait(event)) {
            queue_.push_back(event);
        } else {
            apply(event);
        }
    }
}

/// A share of each finger's waiting moves, rounded up, so that the last of the frames takes what is left.
std::map<input::FingerKey, int> FingerTracker::movesToApply(int framesLeft) const {
    std::map<input::FingerKey, int> moves;
    for (const Event& event : queue_) {
        if (event.phase == TouchPhase::Moved) ++moves[event.key];
    }
    const int frames = std::max(framesLeft, 1);
    // Five moves over three frames are applied as 2, 2 and 1: (5 + 2) / 3 = 2, then (3 + 1) / 2 =
    // 2, then 1.
    for (auto& [key, count] : moves) count = (count + frames - 1) / frames;
    return moves;
}

const Touch* FingerTracker::first() const {
    const auto index = firstKey_ ? indexOf(*firstKey_) : std::nullopt;
    return index ? &touches_[*index] : nullptr;
}

void FingerTracker::ageTouches() {
    // Runs backwards so that erasing a touch does not shift those still to be visited.
    for (std::size_t i = touches_.size(); i-- > 0;) {
        if (touches_[i].isLifted()) {
            if (firstKey_ == keys_[i]) firstKey_.reset();
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            touches_[i].phase = TouchPhase::Stationary;
            touches_[i].deltaPosition = {};
        }
    }
}

bool FingerTracker::mustWait(const Event& event) const {
    // Once one event of a finger waits, its later ones wait too, which keeps them in order.
    const bool behindAnother = std::ranges::find(queue_, event.key, &Event::key) != queue_.end();
    if (behindAnother) return true;

    if (const auto index = indexOf(event.key)) {
        // `ageTouches` has already run, so a touch that is `Began` or lifted here became so in
        // this frame.
        const TouchPhase phase = touches_[*index].phase;
        // A frame that moves a finger and lifts it would show no frame of dragging for the move.
        const bool liftAfterMove = event.phase == TouchPhase::Ended && phase == TouchPhase::Moved;
        return phase == TouchPhase::Began || touches_[*index].isLifted() || liftAfterMove;
    }

    // The mouse button is going up in this frame; in the next, this finger can press it.
    return event.phase == TouchPhase::Began && first() && first()->isLifted();
}

void FingerTracker::apply(const Event& event) {
    const auto index = indexOf(event.key);
    // A finger that is not down can only be pressed; a stray move or lift is dropped.
    if (!index) {
        if (event.phase == TouchPhase::Began) press(event);
        return;
    }

    Touch& touch = touches_[*index];
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled) {
        touch.phase = event.phase;
    } else if (event.position != touch.position) {
        touch.phase = TouchPhase::Moved;
        // Several moves in one frame add up: from 10 to 12 and on to 15 gives a delta of 5.
        touch.deltaPosition += event.position - std::exchange(touch.position, event.position);
    }
}

void FingerTracker::press(const Event& event) {
    // With ids 0 and 2 in use, the new finger gets 1.
    int id = 0;
    while (std::ranges::find(touches_, id, &Touch::fingerId) != touches_.end()) ++id;

    touches_.push_back({.fingerId = id, .phase = TouchPhase::Began, .position = event.position});
    keys_.push_back(event.key);
    if (!firstKey_) firstKey_ = event.key;
}

std::optional<std::size_t> FingerTracker::indexOf(input::FingerKey key) const {
    const auto found = std::ranges::find(keys_, key);
    if (found == keys_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - keys_.begin());
}

}  // namespace engine
