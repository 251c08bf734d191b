#pragma once

namespace engine {

class TypeRegistry;

/// Registers the components and assets of engine/graphics.
void registerGraphics(TypeRegistry& types);

}  // namespace engine
