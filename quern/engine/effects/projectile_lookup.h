#pragma once

#include <vector>

#include "quern/engine/effects/effect_reference.h"

namespace engine {
struct RaycastHit;
}

namespace quern {

/// The effect that goes with a kind of projectile.
struct projectileEffect {
    static void describe(engine::TypeBuilder<projectileEffect>& type);

    int Code = 0;
    effectReference Effect;
};

/// The scene's projectile codes and what their ricochets look like. A code that is not listed plays nothing.
struct projectileLookup {
    static void describe(engine::TypeBuilder<projectileLookup>& type);

    /// Looks the effects up.
    void Initialize();

    /// Plays the code's effect, with its up along the normal.
    void OnRicochet(int code, const engine::RaycastHit& hit);
    void OnRicochet(int code, engine::Vector3 point, engine::Vector3 normal);

    std::vector<projectileEffect> Ricochets;
};

}  // namespace quern
