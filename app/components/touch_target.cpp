/*
 * Answers with the bounds of the renderer on its own object, or with nothing while that renderer
 * or this component is missing, inactive or disabled.
 */
#include "app/components/touch_target.h"

#include "engine/graphics/renderer.h"

namespace tovemark {

std::optional<engine::Bounds> touchTarget::tapArea() {
    const auto renderer = sceneObject().getComponent<engine::Renderer>();
    if (!isActiveAndEnabled() || !renderer || !renderer->isActiveAndEnabled()) return std::nullopt;
    return renderer->bounds();
}

}  // namespace tovemark
