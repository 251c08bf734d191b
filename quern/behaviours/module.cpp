/*
 * Adds five scene components to the type registry in one call; their shared bases, such as
 * meshColorer, are not added here.
 */
#include "quern/behaviours/module.h"

#include "quern/behaviours/camera_shake_flash.h"
#include "quern/behaviours/grid_snap2.h"
#include "quern/behaviours/parallax_scroll2d.h"
#include "quern/behaviours/vertex_colors.h"

namespace quern {

void registerBehaviours(engine::TypeRegistry& types) {
    types.add<cameraShakeFlash, gridSnap2, parallaxScroll2D, vertexColors, vertexColorsGradient>();
}

}  // namespace quern
