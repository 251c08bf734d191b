#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

/// Registers the board games.
void registerBoardGames(engine::TypeRegistry& types);

}  // namespace tovemark
