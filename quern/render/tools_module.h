#pragma once

#include "engine/scene/type_info.h"

namespace quern {

/// Registers the panels, tiled quads, lines and pixel layout, and hands the pixel transformations to the runtime.
void registerRenderTools(engine::TypeRegistry& types);

}  // namespace quern
