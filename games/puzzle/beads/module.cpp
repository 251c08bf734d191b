/*
 * Registers the bead game's three classes with the engine in one call.
 */
#include "games/puzzle/beads/module.h"

#include "engine/scene/type_builder.h"
#include "games/puzzle/beads/bead_board.h"

namespace tovemark {

void registerBeadGame(engine::TypeRegistry& types) {
    types.add<BeadBoard, Bead, BeadIron>();
}

}  // namespace tovemark
