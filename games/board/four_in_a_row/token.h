#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace tovemark::FIARN {

/// A token on the board or in play, and the parts of its object that the game uses.
struct Token {
    Token() = default;
    explicit Token(const engine::Handle<engine::SceneObject>& object) { setObject(object); }

    void setObject(const engine::Handle<engine::SceneObject>& object) {
        gobject = object;
        transform = &object->transform();
        renderer = object->getComponentInChildren<engine::SpriteRenderer>(true);
        collider = object->getComponent<engine::Collider>();
    }
    engine::Vector3 position() const { return transform->position(); }

    engine::Handle<engine::Transform> transform;
    engine::Handle<engine::SceneObject> gobject;
    engine::Handle<engine::SpriteRenderer> renderer;
    engine::Handle<engine::Collider> collider;
};

}  // namespace tovemark::FIARN
