/*
 * Hands the type registry on to the dice races, four in a row, the car race and the India games,
 * which register their own types.
 */
#include "games/board/module.h"

#include "engine/scene/type_builder.h"
#include "games/board/car_race/module.h"
#include "games/board/dice_race/module.h"
#include "games/board/four_in_a_row/module.h"
#include "games/board/india/module.h"

namespace tovemark {

void registerBoardGames([[maybe_unused]] engine::TypeRegistry& types) {
    // One line for each game.
    registerDiceRaces(types);
    registerFourInARow(types);
    registerCarRace(types);
    registerIndiaGames(types);
}

}  // namespace tovemark
