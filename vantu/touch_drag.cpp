/*
 * Moves one listed object at a time after the pointer. Objects join the list through the Add
 * methods; in each frame onFrame picks one by a ray from the camera on a press, drops it on a
 * release, or lets follow ease it towards a target. beginDrag sets the dragged object and the
 * always-drag flag together, endDrag clears both, and the flag decides whether a release counts.
 * onFrame does nothing while the list is empty, the camera is missing or more than one finger
 * touches the screen.
 */
#include "vantu/touch_drag.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "vantu/input_x.h"
#include "vantu/lasting.h"
#include "vantu/ui.h"

namespace vantu {
namespace {

constexpr float rayLength = 1000;

}  // namespace

void TouchDragManager::describe(TypeBuilder<TouchDragManager>& type) {
    type.field("layermaskFiltering", &TouchDragManager::layermaskFiltering)
        .field("uiCamera", &TouchDragManager::uiCamera)
        .field("listOfListeners", &TouchDragManager::listOfListeners)
        .field("drag2DRectNormalized", &TouchDragManager::drag2DRectNormalized)
        .field("SpeedOfLerp", &TouchDragManager::SpeedOfLerp);
}

Handle<TouchDragManager> TouchDragManager::Instance() {
    static Handle<TouchDragManager> instance;
    if (!instance) instance = engine::Scene::findComponent<TouchDragManager>();
    if (!instance) instance = createLasting<TouchDragManager>("TouchDragManager");
    return instance;
}

void TouchDragManager::SetCamera(const Handle<Camera>& camera, engine::LayerMask layerMask) {
    uiCamera = camera;
    layermaskFiltering = layerMask;
}

void TouchDragManager::setDrag2DRectNormalized(const Rect& rect) {
    drag2DRectNormalized = rect;
    // An oversized rectangle is reported but still in force, as it has been stored by then.
    if (rect.width > 1 || rect.height > 1) engine::logError("Drag2DRectNormalized must be normalized!!!");
}

bool TouchDragManager::isInDragRect(Vector2 point) const {
    return drag2DRectNormalized.contains({point.x / UI::screenWidth(), point.y / UI::screenHeight()});
}

bool TouchDragManager::isListed(const Handle<Transform>& listener) const {
    return std::ranges::count(listOfListeners, listener) > 0;
}

void TouchDragManager::AddListener(const Handle<Transform>& listener) {
    if (!uiCamera) {
        engine::logInfo(
            "UI Camera not assigned. Using Camera.main Instead. "
            "Use TouchDragManager.Instance.SetCamera(Camera c) to set camera");
        uiCamera = Camera::main();
    }
    // A listed object returns before the flag is touched, so adding it again does not end
    // always-drag mode.
    if (isListed(listener)) return;

    listOfListeners.push_back(listener);
    isInAlwaysDrag = false;
}

void TouchDragManager::AddListenerWithIsDraggingByDefault(const Handle<Transform>& listener) {
    AddListener(listener);
    beginDrag(listener, false);
}

void TouchDragManager::AddToCurrentlyDraggingObject(const Handle<Transform>& listener) {
    AddListener(listener);
    // This has to follow AddListener, which clears the always-drag flag for a new object.
    beginDrag(listener, true);
    // Its own place is the first target, so it rests until a press gives it another.
    TargetOfObjectIfAlwaysDrag = listener->position();
}

void TouchDragManager::RemoveListener(const Handle<Transform>& listener) {
    if (std::erase(listOfListeners, listener) > 0 && listener == current) endDrag();
}

void TouchDragManager::RemoveAllDragListeners() {
    Empty();
    endDrag();
}

void TouchDragManager::beginDrag(const Handle<Transform>& listener, bool always) {
    current = listener;
    isInAlwaysDrag = always;
    // The depth at the start of the drag. follow puts it into each new target, so the object stays
    // in its plane.
    LocalZPosition = listener->position().z;
}

void TouchDragManager::endDrag() {
    current = nullptr;
    isInAlwaysDrag = false;
}

void TouchDragManager::onFrame() {
    // The list outlives scenes, and the camera does not.
    if (listOfListeners.empty() || !uiCamera || engine::Input::touchCount() > 1) return;

    const Vector2 pointer = engine::Input::mousePosition();
    if (!current) {
        if (!isInAlwaysDrag && InputX::GetMouseButtonDown(0)) pick(pointer);
    } else if (!isInAlwaysDrag && InputX::GetMouseButtonUp(0)) {
        endDrag();
    } else {
        follow(pointer);
    }
}

void TouchDragManager::pick(Vector2 pointer) {
    if (!isInDragRect(pointer)) return;

    const auto hit = engine::Physics::raycast(uiCamera->screenRay(pointer), rayLength, layermaskFiltering);
    // The collider has to sit on a listed object itself; a hit on an unlisted child picks nothing.
    if (!hit || !isListed(&hit->collider->transform())) return;

    beginDrag(&hit->collider->transform(), false);
    TargetOfObjectIfAlwaysDrag = current->position();  // Not the last object's, should input be switched off now.
}

void TouchDragManager::follow(Vector2 pointer) {
    if (InputX::GetMouseButton(0)) {
        // Outside the rectangle the object halts but stays picked, and it moves on when the
        // pressed pointer returns.
        if (!isInDragRect(pointer)) return;
        TargetOfObjectIfAlwaysDrag = uiCamera->screenToWorld(pointer).withZ(LocalZPosition);
    }
    // Each frame covers a share of the remaining way: at a speed of 20 and 1/60 second a frame, a
    // third of it. Without a press, as in always-drag mode, the object still eases to the last
    // target.
    current->setPosition(lerp(current->position(), TargetOfObjectIfAlwaysDrag, engine::Time::delta() * SpeedOfLerp));
}

}  // namespace vantu
