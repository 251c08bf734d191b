/*
 * Turns the fingers and the mouse into pointers and offers them to the registered handlers. An
 * update refreshes the clock and then, unless input is locked, reads the devices. A pointer in the
 * released state is offered until a handler accepts it or it is marked as noInteraction, and when
 * it is lifted all handlers are told. Pointers are kept and used again. Handlers may change the
 * handler list or add pointers during a callback, so the loops that call them run over a copy or
 * by index.
 */
#include "quern/input/input_manager.h"

#include <algorithm>

#include "engine/graphics/screen.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"
#include "quern/core/mathr.h"

namespace quern {

using engine::Application;
using engine::Input;

namespace {

/// More fingers than a child and a friend have. With this room, a game may walk the list while it grows.
constexpr int pointerRoom = 32;

}  // namespace

inputManager::inputManager(bool keyboardMouse, int gamepads, bool touch) : enableTouch(touch) {
    _pointers.reserve(pointerRoom);
    singleton = this;
    if (keyboardMouse) initializeKeyboardMouse();
    if (gamepads > 0) initializeGamePads(gamepads);
}

void inputManager::updateTime() {
    frameCount = engine::Time::frameCount();
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - _startupTime).count();
    // The exchange stores the new time and returns the old one. Because update and lateUpdate both
    // come here, deltaTime spans the time since the previous call, not a whole frame: calls at
    // 10.000 and 10.004 give 0.004.
    deltaTime = static_cast<float>(now - std::exchange(realTimeSinceStartup, now));
}

void inputManager::update() {
    updateTime();
    if (!_inputLocked) updatePointers();
}

void inputManager::updatePointers() {
    if (!enableTouch) return updateMouse();

    // Outside the editor the mouse is read only while there are no touches, so that fingers take
    // precedence over it.
    if ((Input::touchCount() == 0 && _platformHasKeyboardMouse) || Application::isEditor()) updateMouse();
    for (const engine::Touch& touch : Input::touches()) {
        if (touch.isLifted()) {
            // A finger without a pointer gives null here, which is ignored.
            releasePointerInternal(getPointer(touch));
        } else {
            updateTouch(touch);
        }
    }
    // Comes last, once this frame's lifts have been handled.
    freeStrayPointers();
}

void inputManager::updateTouch(const engine::Touch& touch) {
    inputPointer2* pointer = getPointer(touch);
    // A touch that has just begun starts afresh, even if a pointer still carries the same finger
    // id.
    if (pointer && touch.phase != engine::TouchPhase::Began) {
        pointer->setTouch(touch);
        pointer->setScreenPosition(touch.position);
    } else {
        if (!pointer) pointer = &getFreePointer();
        pointer->assignTouch(touch);
    }
    // Anything but released means that the pointer was already offered, so a finger that was
    // refused is not offered again in each frame.
    if (!pointer->isReleased()) return;
    offer(*pointer);
    // A handler may reset the pointer that it claims, to start afresh: it keeps the finger, which moves and lifts it.
    if (!pointer->isFree() && pointer->fingerIndex() < 0) pointer->setTouch(touch);
}

void inputManager::updateMouse() {
    if (getMouseButtonDown(0) || getMouseButton(0)) {
        // The mouse shares the first pointer in the list. A new press sets it back to released,
        // which lets it be offered again after an earlier press was refused.
        const bool isNew = getMouseButtonDown(0) || _pointers.empty();
        inputPointer2& pointer = _pointers.empty() ? addPointer() : *_pointers.front();
        if (isNew) {
            pointer.setState(inputPointer2::released);
            pointer.assign(Input::mousePosition());
        } else {
            pointer.setScreenPosition(Input::mousePosition());
        }
        // Also catches a button that was already held when reading resumed, for example after a
        // lock, with no new press to see.
        if (pointer.isReleased()) offer(pointer);
    } else if (getMouseButtonUp(0) && !_pointers.empty() && !_pointers.front()->isReleased()) {
        releasePointerInternal(_pointers.front().get());
    }
}

void inputManager::offer(inputPointer2& pointer) {
    if (!Application::isPlaying()) return;
    // A handler may accept the pointer and release it before it returns. Left as released, the
    // pointer would be offered again on the next update while the finger is still down.
    if (!assignPointer(&pointer) || pointer.isReleased()) pointer.setState(inputPointer2::noInteraction);
}

// A pointer that is reset while on offer gets a state but has no finger, so no lift would ever end it.
void inputManager::freeStrayPointers() {
    // The mouse moves its pointer without a touch, so a held button has to stop the sweep. An
    // empty touch list counts as all lifted.
    if (getMouseButton(0) || !std::ranges::all_of(Input::touches(), &engine::Touch::isLifted)) return;

    for (std::size_t i = 0; i < _pointers.size(); ++i) {
        if (!_pointers[i]->isReleased() && _pointers[i]->fingerIndex() < 0) _pointers[i]->reset();
    }
}

void inputManager::registerHandler(const Handle<iPointerHandler2>& handler) {
    // Drops destroyed handlers first, so they do not pile up in the list.
    std::erase_if(_pointerHandlers, [](const auto& known) { return !known; });
    if (std::ranges::count(_pointerHandlers, handler) > 0) return engine::logInfo("Handler already registered");
    _pointerHandlers.push_back(handler);
}

void inputManager::unregisterHandler(const Handle<iPointerHandler2>& handler) {
    if (std::erase(_pointerHandlers, handler) == 0) engine::logInfo("Handler not found");
}

bool inputManager::assignPointer(inputPointer2* pointer) {
    if (!pointer) {
        if (Application::isEditor()) engine::logWarning("Null pointer");
        return false;
    }

    pointer->setState(inputPointer2::unassignedInteraction);
    // Walks a copy because a handler may register or unregister others while it is asked. The
    // check against the live list skips one that was removed meanwhile, and one that was added
    // waits for the next offer.
    for (const auto& handler : std::vector(_pointerHandlers)) {
        const bool isRegistered = handler && std::ranges::count(_pointerHandlers, handler) > 0;
        if (isRegistered && handler->canReceivePointers() && handler->assignPointer(*pointer)) return true;
    }
    return false;
}

void inputManager::releasePointer(inputPointer2* pointer) {
    if (!pointer) {
        if (Application::isEditor()) engine::logWarning("Null (inputPointer2)pointer.");
        return;
    }

    for (const auto& handler : std::vector(_pointerHandlers)) {
        if (handler && std::ranges::count(_pointerHandlers, handler) > 0) handler->releasePointer(*pointer);
    }
    // Set last, so the pointer ends up released whatever the handlers did to it.
    pointer->setState(inputPointer2::released);
}

void inputManager::setLockedUserInput(bool locked) {
    // Goes on only when the lock changes from on to off. Locking, or repeating the present
    // setting, releases nothing.
    if (std::exchange(_inputLocked, locked) == locked || locked) return;
    // Includes pointers that are already released, so handlers must cope with pointers that they
    // do not hold.
    for (std::size_t i = 0; i < _pointers.size(); ++i) releasePointerInternal(_pointers[i].get());
}

int inputManager::pointersActiveCount() const {
    return static_cast<int>(
        std::ranges::count_if(_pointers, [](const auto& pointer) { return !pointer->isReleased(); }));
}

void inputManager::resetPointers() {
    for (std::size_t i = 0; i < _pointers.size(); ++i) _pointers[i]->reset();
}

void inputManager::releasePointerInternal(inputPointer2* pointer) {
    if (!pointer) return;
    // The reset comes first, so handlers see the pointer as it is afterwards.
    pointer->reset();
    releasePointer(pointer);
}

inputPointer2* inputManager::getPointer(const engine::Touch& touch) const {
    for (const auto& pointer : _pointers) {
        if (pointer->fingerIndex() == touch.fingerId) return pointer.get();
    }
    return nullptr;
}

inputPointer2& inputManager::getFreePointer() {
    for (const auto& pointer : _pointers) {
        // Both tests are needed: a pointer that is free by its state but still has a finger
        // belongs to that finger.
        if (pointer->isFree() && pointer->fingerIndex() < 0) return *pointer;
    }
    return addPointer();
}

inputPointer2& inputManager::addPointer() {
    _ownedPointers.push_back(std::make_unique<inputPointer2>());
    // The unique_ptr keeps the object at a fixed address, so the returned reference stays valid
    // when either list grows.
    return *_pointers.emplace_back(_ownedPointers.back().get());
}

// Read once for each manager, when it is built. Elsewhere, with touch enabled, the mouse is read
// only in the editor.
bool inputManager::platformHasKeybardMouse() {
    using enum engine::Platform;
    constexpr engine::Platform withMouse[] = {MacEditor,     MacPlayer,   WindowsPlayer,
                                              WindowsEditor, LinuxPlayer, WebPlayer};
    return std::ranges::count(withMouse, Application::platform()) > 0;
}

// Both axes must fit: on an 800 x 600 screen, a mouse at 500, 900 fails on y alone.
bool inputManager::isMouseOnScreen() {
    const Vector2 mouse = Input::mousePosition();
    const Vector2 size = engine::Screen::size();
    return mathr::inRange(mouse.x, 0.0f, size.x) && mathr::inRange(mouse.y, 0.0f, size.y);
}

Vector3 inputManager::getMouseScreenPosition3() {
    const Vector2 mouse = Input::mousePosition();
    return {mouse.x, mouse.y, 0};
}

}  // namespace quern
