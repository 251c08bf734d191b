/*
 * Hooks an existing back button up to its game: taps go to the receiver and the position comes
 * from the given camera. Either part may be absent.
 */
#include "app/components/back_button.h"

#include "app/components/camera_relative.h"
#include "quern/gui/control.h"

namespace tovemark {

void backButton::wire(const engine::Handle<quern::iGuiEventReciever>& receiver,
                      const engine::Handle<engine::Camera>& camera) {
    if (const auto button = getComponent<quern::control>()) button->setEventReciver(receiver);
    if (const auto pin = getComponent<cameraRelative>()) {
        pin->TargetCamera = camera;
        // Placed at once, since enabling may already have placed it by another camera.
        pin->updatePosition();
    }
}

}  // namespace tovemark
