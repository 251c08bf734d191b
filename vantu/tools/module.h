#pragma once

namespace engine {
class TypeRegistry;
}

namespace vantu {

/// Registers the components of vantu/tools.
void registerTools(engine::TypeRegistry& types);

}  // namespace vantu
