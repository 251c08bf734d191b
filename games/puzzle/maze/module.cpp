/*
 * Registers the maze course, the ball, its objectives and exit, and the map loader as one group of
 * types.
 */
#include "games/puzzle/maze/module.h"

#include "games/puzzle/maze/lab_game.h"
#include "games/puzzle/maze/lab_targets.h"
#include "games/puzzle/maze/solidity_map_circle2.h"
#include "games/puzzle/maze/solidity_map_loader2.h"

namespace tovemark {

void registerMaze(engine::TypeRegistry& types) {
    types.add<LabGame, solidityMapLoader2, solidityMapCircle2, labObjective, labExit>();
}

}  // namespace tovemark
