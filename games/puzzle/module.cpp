#include "games/puzzle/module.h"

#include "engine/scene/type_builder.h"

namespace tovemark {

void registerPuzzleGames([[maybe_unused]] engine::TypeRegistry& types) {
    // One line for each game.
}

}  // namespace tovemark
