#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

/// Registers the garage, its content menu and its driving game.
void registerGarageGames(engine::TypeRegistry& types);

}  // namespace tovemark
