#pragma once

#include <vector>

#include "vantu/engine_types.h"

namespace vantu {

/// Lets one finger pick up listed objects by their colliders and move them in their plane.
class TouchDragManager : public Component {
public:
    static void describe(TypeBuilder<TouchDragManager>& type);

    /// The one in use, else the one in the scene, else a new one that survives scene loads.
    static Handle<TouchDragManager> Instance();

    /// Sets the camera that objects are picked through, and the layers that they may be on.
    void SetCamera(const Handle<Camera>& camera, engine::LayerMask layerMask = -1);
    const Handle<Camera>& UICamera() const { return uiCamera; }

    /// The part of the screen where fingers count, in 0..1 from the bottom left.
    const Rect& Drag2DRectNormalized() const { return drag2DRectNormalized; }
    void setDrag2DRectNormalized(const Rect& rect);
    bool isInDragRect(Vector2 point) const;

    /// Lets an object be picked. A new one also ends the always-drag mode.
    void AddListener(const Handle<Transform>& listener);
    /// The same, as if it had just been picked.
    void AddListenerWithIsDraggingByDefault(const Handle<Transform>& listener);
    /// The same in always-drag mode: it follows every press, and no release drops it.
    void AddToCurrentlyDraggingObject(const Handle<Transform>& listener);

    /// Takes one object, or all, off the list, and drops it if it is being dragged.
    void RemoveListener(const Handle<Transform>& listener);
    void RemoveAllDragListeners();
    /// Clears the list and nothing else.
    void Empty() { listOfListeners.clear(); }

    /// The object that is being dragged, or none.
    const Handle<Transform>& currentListenerTransform() const { return current; }

    void onFrame() override;

    int SpeedOfLerp = 20;

private:
    bool isListed(const Handle<Transform>& listener) const;
    void pick(Vector2 pointer);
    void beginDrag(const Handle<Transform>& listener, bool always);
    void endDrag();
    void follow(Vector2 pointer);

    engine::LayerMask layermaskFiltering = -1;
    Handle<Camera> uiCamera;
    float LocalZPosition = 0;
    std::vector<Handle<Transform>> listOfListeners;
    bool isInAlwaysDrag = false;
    Rect drag2DRectNormalized{0, 0, 1, 1};
    Handle<Transform> current;
    Vector3 TargetOfObjectIfAlwaysDrag;
};

/// Marks an object as one to drag. It does nothing by itself.
class TouchDragListener : public Component {};

namespace TouchDragExtensions {

inline void AddDragListener(const Handle<Transform>& transform) {
    TouchDragManager::Instance()->AddListener(transform);
}

inline void RemoveDragListener(const Handle<Transform>& transform) {
    TouchDragManager::Instance()->RemoveListener(transform);
}

}  // namespace TouchDragExtensions
}  // namespace vantu
