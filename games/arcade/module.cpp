/*
 * Registers the component classes of the arcade games with the engine's type registry, grouped by
 * game, through a single function that is handed the registry.
 */
#include "games/arcade/module.h"

#include "engine/scene/type_builder.h"
#include "games/arcade/bugs/bug_catch_game.h"
#include "games/arcade/common/image_bytes.h"
#include "games/arcade/common/uv_scroll_script.h"
#include "games/arcade/fire/firefight_game.h"
#include "games/arcade/heli/fly_editor.h"
#include "games/arcade/heli/heli_menu.h"
#include "games/arcade/heli/heli_movment.h"
#include "games/arcade/heli/helicopter_game.h"
#include "games/arcade/heli/movment_script.h"
#include "games/arcade/moles/wack_amole.h"
#include "games/arcade/scrolling/car_star_run.h"
#include "games/arcade/scrolling/crow_canon_game.h"
#include "games/arcade/scrolling/game_scrolling_base.h"
#include "games/arcade/snake/snake_ladders_menu.h"
#include "games/arcade/snake/truck_script.h"
#include "games/arcade/topdown/car_script.h"
#include "games/arcade/topdown/obstacle_script.h"
#include "games/arcade/topdown/td_editor.h"
#include "games/arcade/topdown/td_game.h"
#include "games/arcade/topdown/top_down_game.h"

namespace tovemark {

// The classes are passed as template arguments, so a class that is renamed or removed has to
// change here as well, together with the include that declares it.
void registerArcadeGames([[maybe_unused]] engine::TypeRegistry& types) {
    // One line for each game.
    types.add<Spriteloader, TextureResourceManager, SpriteAnimatedBytes>();
    types.add<wackAmole, wackAmoleEnemy>();
    types.add<GameScrollingBase, Game5Obstacle, Game5Pickup, Game5Wheel, Trampoline, cargame2DstarCollect>();
    types.add<crowCanonGame>();
    types.add<firefightGame, Fire, Firetruck>();
    types.add<bugCatchGame, Game2Entity, Game2Powerup, Game2BugCatcher>();
    types.add<SnakeLaddersMenu, TruckScript, CartScript, ObsScript, TruckButton>();
    types.add<UvScrollScript>();
    // SinMovment is listed next to MovmentScript, which adds it to floating items at run time.
    // Both supply a static describe that takes a TypeBuilder and names their fields.
    types.add<HeliMenu, heligameLauncher, HelicopterGame, HeliMovment, MovmentScript, SinMovment>();
    types.add<FlyEditorLoad, FlyEditorScript>();
    types.add<TDGame, TopDownGame, CarScript, ObstacleScript, TDEditorLoad, TDEditorScript>();
}

}  // namespace tovemark
