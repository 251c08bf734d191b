#pragma once

namespace engine {
class TypeRegistry;
}

namespace quern {

/// Registers the effect components.
void registerEffects(engine::TypeRegistry& types);

}  // namespace quern
