/*
 * Adds the race's two component types to the engine's type registry in a single call.
 */
#include "games/board/car_race/module.h"

#include "engine/scene/type_builder.h"
#include "games/board/car_race/turn_start.h"

namespace tovemark {

void registerCarRace(engine::TypeRegistry& types) {
    using namespace IndiaGames;
    types.add<UIControllerScript, AIAutometicTurnCheckTurn>();
}

}  // namespace tovemark
