/*
 * Hands the India component types to the registry in a single call, so a new component of this
 * board has to join that list.
 */
#include "games/board/india/module.h"

#include "engine/scene/type_builder.h"
#include "games/board/india/fortune_wheel.h"
#include "games/board/india/main_screen.h"
#include "games/board/india/path_board.h"
#include "games/board/india/sounds.h"

namespace tovemark {

void registerIndiaGames(engine::TypeRegistry& types) {
    using namespace India;
    types.add<DiceManager, AIManager, FortuneWheel, Sounds, GameInfo, GameState, MainScreenAndPlayerSelect>();
}

}  // namespace tovemark
