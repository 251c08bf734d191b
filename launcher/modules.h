#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

/// The scene that the app opens with.
inline constexpr const char* firstScene = "Home";

/// Makes the components and assets of every module above the engine known to scene files.
void registerModules(engine::TypeRegistry& types);

}  // namespace tovemark
