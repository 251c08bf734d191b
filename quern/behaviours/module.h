#pragma once

namespace engine {
class TypeRegistry;
}

namespace quern {

/// Registers the small scene behaviours.
void registerBehaviours(engine::TypeRegistry& types);

}  // namespace quern
