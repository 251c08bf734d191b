#pragma once

namespace engine {
class TypeRegistry;
}

namespace quern {

/// Registers the whole framework.
void registerQuern(engine::TypeRegistry& types);

}  // namespace quern
