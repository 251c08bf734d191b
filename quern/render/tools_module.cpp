/*
 * Adds the render components to the type registry and ties the pixel transformations to the pixels
 * service through its hooks, so that the service starts, updates and ends them.
 */
#include "quern/render/tools_module.h"

#include "quern/engine/shut_down.h"
#include "quern/render/draw_mesh_info.h"
#include "quern/render/line_drawer.h"
#include "quern/render/line_mesh_maker2.h"
#include "quern/render/pixel_layout.h"
#include "quern/render/repeating_uv_quad.h"
#include "quern/render/scale9_quad.h"
#include "quern/render/scrolling_uv_quads.h"
#include "quern/render/sprite_multi_renderer.h"

namespace quern {

namespace {

void updatePixels() {
    // Does nothing while there is no singleton.
    if (pixelTransformations::singleton) pixelTransformations::singleton->update();
}

}  // namespace

void registerRenderTools(engine::TypeRegistry& types) {
    types.add<PixelPlace, PixelSize, lineDrawer, lineMeshMaker2, lineData2, drawMeshInfo>();
    types.add<scale9Grid, scale9Quad, scale9_quad, repeatingUVQuad, repeatingUVQuadX, repeatingUVQuadY>();
    types.add<spriteMultiRenderer, spriteMultiInstance>();
    // The hooks go by position, so their order matters.
    hooksOf(frameworkService::pixels) = {pixelTransformations::initialize, updatePixels, pixelTransformations::dispose};
}

}  // namespace quern
