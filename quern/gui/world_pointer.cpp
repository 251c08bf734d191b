#include "quern/gui/world_pointer.h"

#include "quern/engine/camera_manager.h"

namespace quern {

worldPointer::worldPointer(Handle<inputPointer2> pointer, Handle<engine::Camera> camera)
    : pointer(std::move(pointer)), camera(std::move(camera)) {
    update();
    resetDelta();
}

worldPointer::worldPointer(Handle<inputPointer2> pointer, Handle<engine::Camera> camera, Vector2 w)
    : pointer(std::move(pointer)), camera(std::move(camera)), worldPosition(w), _lastPosition(w) {}

std::vector<worldPointer> worldPointer::forAllCameras(inputPointer2& pointer) {
    std::vector<worldPointer> views;
    for (const auto& camera :
         cameraManager::singleton ? cameraManager::singleton->AllCameras() : engine::Camera::all()) {
        if (camera) views.emplace_back(&pointer, camera);
    }
    if (views.empty()) views.emplace_back(&pointer, engine::Camera::main());
    return views;
}

void worldPointer::update() {
    if (!camera || !pointer) return;

    const Vector2 screen = pointer->screenPosition();
    _lastPosition = std::exchange(worldPosition, camera->screenToWorld({screen.x, screen.y, 0}).xy());
}

void worldPointer::setState(int state) const {
    if (pointer) pointer->setState(state);
}

void worldPointer::release() {
    if (pointer) {
        pointer->setAssignedObject(nullptr);
        pointer->reset();
    }
    reset();
}

void worldPointer::reset() {
    pointer = nullptr;
    resetDelta();
}

}  // namespace quern
