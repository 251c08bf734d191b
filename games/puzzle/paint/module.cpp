/*
 * Adds the paint games to the type registry in one call, together with TrashCan.
 */
#include "games/puzzle/paint/module.h"

#include "games/puzzle/paint/paint_game.h"
#include "games/puzzle/paint/toddler_paint.h"
#include "games/puzzle/paint/toddler_paint2.h"

namespace tovemark {

void registerPaintGames(engine::TypeRegistry& types) {
    types.add<paintGame, ToddlerPaint, ToddlerPaint2, TrashCan>();
}

}  // namespace tovemark
