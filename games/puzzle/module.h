#pragma once

namespace engine {
class TypeRegistry;
}

namespace tovemark {

/// Registers the puzzle, paint, memory, toddler and maze games.
void registerPuzzleGames(engine::TypeRegistry& types);

}  // namespace tovemark
