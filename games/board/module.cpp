#include "games/board/module.h"

#include "engine/scene/type_builder.h"

namespace tovemark {

void registerBoardGames([[maybe_unused]] engine::TypeRegistry& types) {
    // One line for each game.
}

}  // namespace tovemark
