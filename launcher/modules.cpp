/*
 * Passes one type registry through the modules' registration functions in turn, quern and vantu
 * ahead of the app, media and games, so that they all add to the same registry.
 */
#include "launcher/modules.h"

#include "app/module.h"
#include "games/arcade/module.h"
#include "games/board/module.h"
#include "games/garage/module.h"
#include "games/puzzle/module.h"
#include "media/module.h"
#include "quern/module.h"
#include "vantu/module.h"

namespace tovemark {

void registerModules(engine::TypeRegistry& types) {
    quern::registerQuern(types);
    vantu::registerVantu(types);
    registerApp(types);
    registerMedia(types);
    registerBoardGames(types);
    registerGarageGames(types);
    registerArcadeGames(types);
    registerPuzzleGames(types);
}

}  // namespace tovemark
