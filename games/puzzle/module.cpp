#include "games/puzzle/module.h"

#include "engine/scene/type_builder.h"
#include "games/puzzle/toddler/balloon_pop_game.h"
#include "games/puzzle/toddler/balloon_spawner.h"
#include "games/puzzle/toddler/shape_sorter.h"
#include "games/puzzle/toddler/toddler_objects_match.h"

namespace tovemark {

void registerPuzzleGames([[maybe_unused]] engine::TypeRegistry& types) {
    // One line for each game.
    types.add<ToddlerObjectsMatch>();
    types.add<ShapeSpawner, ShapeMovment, DetectionScript, ShapeMoverScript, ToddlerApp::Spriteloader>();
    types.add<balloonPopGame, BalloonSpawner>().alias<quern::pooledObject>("balloonObject");
}

}  // namespace tovemark
