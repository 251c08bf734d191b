#include "quern/input/input_pointer2.h"

#include "quern/input/input_manager.h"

namespace quern {

bool inputPointer2::wasAssignedThisFrame() const {
    return _assignedFrame == inputManager::frameCount ||
           (fingerIndex() >= 0 && _touch.phase == engine::TouchPhase::Began);
}

void inputPointer2::reset() {
    // Taken out first, so that an object which resets the pointer in turn is not told for ever.
    if (const auto holder = std::exchange(_assignedObject, nullptr)) holder->release(*this);

    _state = released;
    _assignedObject = nullptr;
    removeTouch();
}

void inputPointer2::assign(Vector2 position) {
    _screenPosition = _lastScreenPosition = position;
    _assignedFrame = inputManager::frameCount;
}

void inputPointer2::assignTouch(const engine::Touch& touch) {
    reset();
    _touch = touch;
    assign(touch.position);
}

void inputPointer2::removeTouch() {
    _assignedFrame = -1;
    _touch = noTouch;
}

}  // namespace quern
