#pragma once

namespace engine {
class TypeRegistry;
}

namespace quern {

/// Registers the base components and their services.
void registerEngineBase(engine::TypeRegistry& types);

}  // namespace quern
