#pragma once

namespace engine {
class TypeRegistry;
}

namespace quern {

/// Lets the runtime dispose of the input manager.
void registerInput(engine::TypeRegistry& types);

}  // namespace quern
