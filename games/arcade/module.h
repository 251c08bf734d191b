#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

/// Registers the arcade games.
void registerArcadeGames(engine::TypeRegistry& types);

}  // namespace tovemark
