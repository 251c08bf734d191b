/*
 * Decides frame by frame whether a press becomes a drag. A press records where it began; each late
 * frame then waits, starts the drag or gives the pointer up, and once started calls Drag until the
 * mouse button is up. ReleaseDrag serves both for the end of a drag and for a press that never
 * became one.
 */
#include "quern/gui/dragable.h"

#include "quern/geometry/radians2.h"

namespace quern {

void Dragable::describe(engine::TypeBuilder<Dragable>& type) {
    type.base<control>()
        .field("_minDragDelta", &Dragable::_minDragDelta)
        .field("_maxDragDelta", &Dragable::_maxDragDelta)
        .field("_dragDirectionAngle", &Dragable::_dragDirectionAngle)
        .field("_dragDirectionLimitDegrees", &Dragable::_dragDirectionLimitDegrees);
}

void Dragable::onInput(worldPointer) {
    _assignedInput.setState(inputPointer2::guiInteraction);
    _dragging = false;
    _startDrag = _assignedInput.worldPosition;
    // Worked out at each press, so a changed angle counts from the next press on.
    _dragDirectionVector = radians2::toVectorDegrees(_dragDirectionAngle);
}

void Dragable::StartDrag() {
    _dragging = true;
    _assignedInput.setState(inputPointer2::dragging);
}

void Dragable::ReleaseDrag() {
    _dragging = false;
    _assignedInput.release();
}

void Dragable::onLateFrame() {
    if (!_assignedInput.isAssigned()) return;

    if (!engine::Input::isMouseHeld()) {
        ReleaseDrag();
    } else if (_dragging) {
        Drag();
    } else {
        watchForStart();
    }
}

void Dragable::watchForStart() {
    _assignedInput.update();
    const Vector2 moved = _assignedInput.worldPosition - _startDrag;
    const float squared = dot(moved, moved);
    // With the defaults, a move of 0.05 waits, 0.5 starts the drag, and a jump straight to 3
    // cancels it. Squares are compared to save the root.
    if (squared > _maxDragDelta * _maxDragDelta) return ReleaseDrag();
    if (squared < _minDragDelta * _minDragDelta) return;
    // A move in a wrong direction only waits: the finger may still turn into the allowed range,
    // until it passes the maximum.
    if (_dragDirectionLimitDegrees > 0 && engine::angle(_dragDirectionVector, moved) >= _dragDirectionLimitDegrees)
        return;

    StartDrag();
}

}  // namespace quern
