#include "games/board/module.h"

#include "engine/scene/type_builder.h"
#include "games/board/dice_race/module.h"

namespace tovemark {

void registerBoardGames([[maybe_unused]] engine::TypeRegistry& types) {
    // One line for each game.
    registerDiceRaces(types);
}

}  // namespace tovemark
