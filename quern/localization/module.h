#pragma once

namespace engine {
class TypeRegistry;
}

namespace quern {

/// Registers the language database and the components that follow it.
void registerLocalization(engine::TypeRegistry& types);

}  // namespace quern
