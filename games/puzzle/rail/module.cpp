/*
 * Adds the four rail classes to the engine's type registry in a single call.
 */
#include "games/puzzle/rail/module.h"

#include "games/puzzle/rail/rail_builder_game.h"
#include "games/puzzle/rail/rail_tile.h"
#include "games/puzzle/rail/train.h"
#include "games/puzzle/rail/water_game_menu.h"

namespace tovemark {

void registerRail(engine::TypeRegistry& types) {
    types.add<RailTile, Train, WaterGameMenu, railBuilderGame>();
}

}  // namespace tovemark
