#pragma once

#include "engine/scene/object.h"

namespace quern {

/// Atlases, and the quads and sprites that show them.
void registerSprites(engine::TypeRegistry& types);

}  // namespace quern
