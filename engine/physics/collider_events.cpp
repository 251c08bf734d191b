/*
 * Finds the collider under a screen point and turns each frame's mouse state into hooks.
 * `pressed_` holds the object from press to release, so drags keep going to it after the finger
 * has left it.
 */
#include "engine/physics/collider_events.h"

#include <ranges>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Handle<SceneObject> objectUnderFinger() {
    const auto collider = ColliderEvents::pick(Input::mousePosition());
    return collider ? &collider->sceneObject() : nullptr;
}

}  // namespace

Handle<Collider> ColliderEvents::pick(Vector2 screenPoint) {
    const auto cameras = Camera::all();
    for (const auto& camera : cameras | std::views::reverse) {
        if (camera->target()) continue;

        const Ray ray = camera->screenRay(screenPoint);
        // The planes are measured along the camera's forward axis, so a slanted ray must go
        // further: a depth of 100 at 60 degrees takes 200.
        const float reach =
            (camera->farClip() - camera->nearClip()) / dot(ray.direction, camera->transform().forward());
        const auto hit = Physics::raycast(ray, reach, camera->cullingMask() & Physics::defaultRaycastLayers);
        if (hit) return hit->collider;
    }
    return nullptr;
}

void ColliderEvents::runFrame() {
    if (Input::wasMousePressed()) {
        pressed_ = objectUnderFinger();
        if (pressed_) pressed_->notify(&Component::onColliderPress);
    } else if (Input::isMouseHeld()) {
        if (pressed_) pressed_->notify(&Component::onColliderDrag);
    } else if (const auto released = std::exchange(pressed_, nullptr)) {
        // A click has to end on the object where it began.
        const bool clicked = !Input::wasMouseCancelled() && objectUnderFinger() == released;
        if (clicked) released->notify(&Component::onColliderClick);
        // Tested again because the click hook has run in between.
        if (released) released->notify(&Component::onColliderRelease);
    }
}

}  // namespace engine
