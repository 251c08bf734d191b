/*
 * Compares the mouse with the control's bounds on each frame and reports only changes, so the
 * sound plays once per entry. Without a camera the mouse counts as outside.
 */
#include "quern/gui/hover_control.h"

#include "quern/input/input_manager.h"

namespace quern {

void hoverControl::describe(engine::TypeBuilder<hoverControl>& type) {
    type.base<control>().field("HoverSound", &hoverControl::HoverSound).field("LeaveSound", &hoverControl::LeaveSound);
}

void hoverControl::onFrame() {
    const auto camera = getAppropriateCamera();
    const bool over = camera && touches(camera->screenToWorld(inputManager::getMouseScreenPosition3()).xy());
    if (over && !_isOver) {
        onHover();
    } else if (!over && _isOver) {
        onLeave();
    }
}

void hoverControl::onHover() {
    _isOver = true;
    LastHovered = this;
    HoverSound.play();
}

void hoverControl::onLeave() {
    _isOver = false;
    // When the mouse moves straight to a neighbour, that one may have run first and registered
    // itself; its entry must survive.
    if (LastHovered == this) LastHovered = nullptr;
}

}  // namespace quern
