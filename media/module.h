#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

/// Registers the films' catalogue, downloads and screens.
void registerMedia(engine::TypeRegistry& types);

}  // namespace tovemark
