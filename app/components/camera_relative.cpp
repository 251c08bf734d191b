/*
 * Turns a viewport fraction and a pixel offset into a world position and adds a world offset, on
 * enabling, on the first frame and, if asked, in late frames.
 */
#include "app/components/camera_relative.h"

#include "engine/graphics/camera.h"

namespace tovemark {

void cameraRelative::describe(engine::TypeBuilder<cameraRelative>& type) {
    type.field("ViewportPosition", &cameraRelative::ViewportPosition)
        .field("WorldOffset", &cameraRelative::WorldOffset)
        .field("TargetCamera", &cameraRelative::TargetCamera)
        .field("PixelOffset", &cameraRelative::PixelOffset)
        .field("UpdateEveryFrame", &cameraRelative::UpdateEveryFrame);
}

void cameraRelative::updatePosition() {
    const auto camera = TargetCamera ? TargetCamera : getAppropriateCamera();
    if (!camera) return;
    // The object's own depth goes through both conversions, so that x and y are right at the
    // distance where it lies. On an 800 by 600 screen, {0, 1} with a pixel offset of {72, -72}
    // becomes (72, 528).
    const float depth = camera->worldToViewport(position3()).z;
    const engine::Vector2 onScreen = camera->viewportToScreen({ViewportPosition, depth}).xy() + PixelOffset;
    setPosition2(camera->screenToWorld({onScreen, depth}).xy() + WorldOffset);
}

void cameraRelative::onLateFrame() {
    if (UpdateEveryFrame) updatePosition();
}

}  // namespace tovemark
