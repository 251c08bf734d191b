#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "quern/core/interfaces.h"
#include "quern/geometry/value_types.h"

namespace quern {

using engine::Handle;
class inputPointer2;

/// Holds a pointer, and is told when it goes away.
class iInteractiveObject {
public:
    virtual ~iInteractiveObject() = default;

    virtual void release(inputPointer2& data) = 0;
};

/// Is offered new pointers once it has registered with the input manager.
class iPointerHandler2 : public virtual iObject {
public:
    virtual bool canReceivePointers() const = 0;
    /// True takes the pointer, so that no later handler sees it.
    virtual bool assignPointer(inputPointer2& pointer) = 0;
    /// A pointer has gone, whoever took it. It has been reset already, but keeps its positions.
    virtual void releasePointer(inputPointer2& pointer) = 0;
};

/// One finger, or the mouse. The input manager reuses it for later fingers; keep one as a `Handle`.
class inputPointer2 : public engine::Object {
public:
    // The states are plain numbers, because games add their own.
    static constexpr int released = 0;
    static constexpr int noInteraction = 1;          ///< Down, but nobody took it.
    static constexpr int unassignedInteraction = 2;  ///< On offer, or taken by a handler that left the state alone.
    static constexpr int guiInteraction = 3;
    static constexpr int dragging = 4;

    int state() const { return _state; }
    void setState(int state) { _state = state; }
    bool isReleased() const { return _state == released; }
    bool isFree() const { return _state == released || _state == noInteraction; }
    bool isDragging() const { return _state == dragging; }

    const Handle<iInteractiveObject>& assignedObject() const { return _assignedObject; }
    void setAssignedObject(Handle<iInteractiveObject> object) { _assignedObject = std::move(object); }

    /// The last touch seen. Its finger is -1 while the pointer is free or is the mouse.
    const engine::Touch& touch() const { return _touch; }
    void setTouch(const engine::Touch& touch) { _touch = touch; }
    int fingerIndex() const { return _touch.fingerId; }

    Vector2 screenPosition() const { return _screenPosition; }
    /// Moves it; the position it had becomes the last one.
    void setScreenPosition(Vector2 position) { _lastScreenPosition = std::exchange(_screenPosition, position); }
    Vector2 lastScreenPosition() const { return _lastScreenPosition; }
    Vector2 screenDelta() const { return _screenPosition - _lastScreenPosition; }
    void resetDelta() { _lastScreenPosition = _screenPosition; }

    int assignedFrame() const { return _assignedFrame; }
    bool wasAssignedThisFrame() const;

    /// Tells the assigned object and lets go of the finger. If that is still down, it is offered anew in the next
    /// frame.
    void reset();
    /// Starts at a position, with no movement.
    void assign(Vector2 position);
    /// Starts afresh with a finger.
    void assignTouch(const engine::Touch& touch);
    /// Forgets the finger; the state and the assigned object stay.
    void removeTouch();

private:
    static constexpr engine::Touch noTouch{.fingerId = -1};

    int _assignedFrame = -1;
    engine::Touch _touch = noTouch;
    int _state = released;
    Vector2 _screenPosition;
    Vector2 _lastScreenPosition;
    Handle<iInteractiveObject> _assignedObject;
};

}  // namespace quern
