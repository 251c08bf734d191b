#pragma once

namespace engine {
class TypeRegistry;
}

namespace quern {

/// Registers the keeper of the sound switch.
void registerSound(engine::TypeRegistry& types);

}  // namespace quern
