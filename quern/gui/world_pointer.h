#pragma once

#include <vector>

#include "engine/graphics/camera.h"
#include "quern/input/input_pointer2.h"

namespace quern {

/// A pointer as one camera sees it.
struct worldPointer {
    worldPointer() = default;
    /// At the pointer's position, or at the origin without a camera.
    worldPointer(Handle<inputPointer2> pointer, Handle<engine::Camera> camera);
    worldPointer(Handle<inputPointer2> pointer, Handle<engine::Camera> camera, Vector2 w);

    /// The pointer as each of the camera manager's cameras sees it, for `control::assignPointer`. Never empty.
    static std::vector<worldPointer> forAllCameras(inputPointer2& pointer);

    /// Follows the pointer to where it is now.
    void update();
    /// How far the last `update` moved it.
    Vector2 delta() const { return worldPosition - _lastPosition; }
    void resetDelta() { _lastPosition = worldPosition; }

    bool isAssigned() const { return static_cast<bool>(pointer); }
    bool isActive() const { return pointer && !pointer->isReleased(); }
    bool isDragging() const { return pointer && pointer->isDragging(); }
    void setState(int state) const;

    /// Resets the pointer, without telling its assigned object, and forgets it.
    void release();
    /// Only forgets it.
    void reset();

    Handle<inputPointer2> pointer;
    Handle<engine::Camera> camera;
    Vector2 worldPosition;

private:
    Vector2 _lastPosition;
};

}  // namespace quern
