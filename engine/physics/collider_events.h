#pragma once

#include "engine/math/vector.h"
#include "engine/scene/object.h"

namespace engine {

class Collider;
class SceneObject;

/// Turns the first finger into the press, drag, release and click hooks of the object that it came down on.
class ColliderEvents {
public:
    /// The collider under a screen point: the nearest one, seen by the topmost camera that sees any.
    static Handle<Collider> pick(Vector2 screenPoint);

    void runFrame();

private:
    Handle<SceneObject> pressed_;
};

}  // namespace engine
