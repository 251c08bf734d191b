#include "quern/effects/module.h"

#include "quern/effects/particle_effect.h"

namespace quern {

void registerEffects(engine::TypeRegistry& types) {
    types.add<particleEffect>();
}

}  // namespace quern
