#include "games/garage/scene_scripts/rotate_rays.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace tovemark {

void RotateRays::describe(engine::TypeBuilder<RotateRays>& type) {
    type.field("_speedToRotate", &RotateRays::_speedToRotate);
}

void RotateRays::onFirstFrame() {
    // It waits for a camera to see it; one may have done so already in the frame in which it was shown.
    const auto renderer = sceneObject().getComponent<engine::Renderer>();
    if (!renderer || !renderer->isVisible()) setEnabled(false);
}

void RotateRays::onFrame() {
    transform().rotate({0, 0, _speedToRotate * engine::Time::delta()});
}

}  // namespace tovemark
