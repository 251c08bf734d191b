/*
 * Adds the effect components to the engine's type registry in a single call.
 */
#include "quern/effects/module.h"

#include "quern/effects/particle_effect.h"
#include "quern/effects/sprite_particle_emitter.h"

namespace quern {

void registerEffects(engine::TypeRegistry& types) {
    types.add<particleEffect, spriteParticle, spriteParticleEmitter>();
}

}  // namespace quern
