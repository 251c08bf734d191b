#pragma once

namespace engine {
class TypeRegistry;
}

namespace quern {

/// Registers the controls.
void registerGui(engine::TypeRegistry& types);

}  // namespace quern
