/*
 * Adds the component types of the puzzle games to the engine's type registry, some directly and
 * the rest through the register function of their own module. A new component of a game listed
 * directly has to be added to that game's line.
 */
#include "games/puzzle/module.h"

#include "engine/scene/type_builder.h"
#include "games/puzzle/beads/module.h"
#include "games/puzzle/hidden/module.h"
#include "games/puzzle/maze/module.h"
#include "games/puzzle/memory/memory_game.h"
#include "games/puzzle/memory/memory_game_basic.h"
#include "games/puzzle/paint/module.h"
#include "games/puzzle/puzzles/cutout_game.h"
#include "games/puzzle/puzzles/puzzle_game.h"
#include "games/puzzle/puzzles/puzzle_menu.h"
#include "games/puzzle/rail/module.h"
#include "games/puzzle/toddler/balloon_pop_game.h"
#include "games/puzzle/toddler/balloon_spawner.h"
#include "games/puzzle/toddler/shape_sorter.h"
#include "games/puzzle/toddler/toddler_objects_match.h"

namespace tovemark {

void registerPuzzleGames([[maybe_unused]] engine::TypeRegistry& types) {
    // One line for each game.
    registerPaintGames(types);
    types.add<ToddlerObjectsMatch>();
    types.add<ShapeSpawner, ShapeMovment, DetectionScript, ShapeMoverScript, ToddlerApp::Spriteloader>();
    // The alias ties the name balloonObject to quern::pooledObject, not to either of the two types
    // added here.
    types.add<balloonPopGame, BalloonSpawner>().alias<quern::pooledObject>("balloonObject");
    types.add<PuzzleGame, PuzzleMenu>();
    types.add<movies::puzzleGame1, movies::Game1PuzzleContainer, movies::Game1PuzzlePiece>();
    // Both games deal MemoryCard, so it is added once for the two. MemoryRules is missing because
    // it is no component: each game declares its fields through describeRules.
    types.add<MemoryGameBasic, memoryGame, MemoryCard>();
    registerMaze(types);
    registerRail(types);
    registerBeadGame(types);
    registerHiddenGame(types);
}

}  // namespace tovemark
