#pragma once

#include "quern/engine/sprites/sprite_database.h"

namespace quern {

/// World units for each texture pixel on a render layer; 1 in a scene without a sprite database.
inline float layerScaleOrOne(int layer) {
    return spriteDatabase::singleton ? spriteDatabase::singleton->getCameraSetting(layer).scale() : 1;
}

}  // namespace quern
