#pragma once

namespace engine {
class TypeRegistry;
}

namespace quern {

/// Registers the collector, packages, and the pools and effects that packages hold.
void registerResources(engine::TypeRegistry& types);

}  // namespace quern
