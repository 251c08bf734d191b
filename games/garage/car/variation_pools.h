#pragma once

// What the slots of a car's outside and of its cockpit share.

#include <vector>

#include "quern/engine/pools/pool.h"

namespace tovemark {

/// A pool of one variation, whose ready-made parts know their index and template; none without a template.
template <class Part>
engine::Handle<quern::pool> makeVariationPool(const engine::Handle<Part>& prefab, int index, int max, int premade,
                                              bool lazyClone) {
    if (!prefab) return nullptr;
    const auto made = engine::create<quern::pool>(engine::Handle(&prefab->sceneObject()), max, premade,
                                                  /*forceOverwriteOldest=*/false, /*editable=*/false,
                                                  /*saveAndLoad=*/false, "", lazyClone, /*keepOriginalName=*/true);
    for (const auto& instance : *made) {
        const auto part = instance.template as<Part>();
        part->CarIndex = index;
        part->Prefab = prefab;
        part->CanDrop = true;
    }
    return made;
}

/// Destroys the pools with all their parts, and empties the list.
inline void destroyVariationPools(std::vector<engine::Handle<quern::pool>>& pools) {
    for (const auto& pool : pools) {
        if (pool) pool->destroy();
        engine::destroy(pool);
    }
    pools.clear();
}

}  // namespace tovemark
