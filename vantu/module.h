#pragma once

namespace engine {
class TypeRegistry;
}

namespace vantu {

/// Registers the library's components and assets, its tools too.
void registerVantu(engine::TypeRegistry& types);

}  // namespace vantu
