/*
 * Adds the game's four types to the engine's type registry in a single call.
 */
#include "games/board/four_in_a_row/module.h"

#include "engine/scene/type_builder.h"
#include "games/board/four_in_a_row/menu.h"

namespace tovemark {

void registerFourInARow(engine::TypeRegistry& types) {
    using namespace FIARN;
    types.add<FIAR, PlayArea, MainScreenAndChoosePlayer, Sounds>();
}

}  // namespace tovemark
