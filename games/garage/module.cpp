/*
 * Adds the component classes of the garage games to the type registry it is given, group by group.
 * The driving game registers its own classes through registerDriving, called on the same registry.
 */
#include "games/garage/module.h"

#include "engine/scene/type_builder.h"
#include "games/garage/car/interior_part.h"
#include "games/garage/city/car_ai.h"
#include "games/garage/city/city_build_script.h"
#include "games/garage/city/city_menu.h"
#include "games/garage/driving/module.h"
#include "games/garage/garage_app.h"
#include "games/garage/garage_screen.h"
#include "games/garage/labyrinth/labyrinth.h"
#include "games/garage/labyrinth/labyrinth_host.h"
#include "games/garage/menu_cloud.h"
#include "games/garage/scene_scripts/bike_controller.h"
#include "games/garage/scene_scripts/rotate_rays.h"
#include "games/garage/scene_scripts/small_scripts.h"
#include "games/garage/star_score_screen.h"
#include "games/garage/temp_screen.h"
#include "games/garage/toddler_content_menu.h"

namespace tovemark {

// A component class added to one of these games belongs in a group here, with its header included
// above.
void registerGarageGames(engine::TypeRegistry& types) {
    // One line for each game.
    types.add<ToddlerContentMenu, MenuCloud, StarScoreScreen, ScoreStar>();
    types.add<VavurazUzirozApp, GarageScreen, TempScreen, Garage, BasePart, CarPart, InteriorPart>();
    registerDriving(types);
    // The name LabyrinthGame serves both as namespace and as a class inside it, hence the doubled
    // name. The figures and the host that plays them are registered together.
    types.add<LabyrinthGame::DotScript, LabyrinthGame::LabyrinthPlayer, LabyrinthGame::NavScript,
              LabyrinthGame::ObjectiveScript, LabyrinthGame::LabyrinthGame, LabyrinthGame::labyrinthHost>();
    types.add<RotateRays, RespositionButtonByScreen, SpriteSwitch, ToggleMiniScript, FlappyController, DarkerScript,
              FlashSprite, RandomizeSpriteColors, ImageAsstetCreator, pool_init_list>();
    types.add<Bike_Controller>();
    types.add<CityBuilder::CityBuildScript, CityBuilder::CarAI>();
    types.add<CityBuilder::CityButton, CityBuilder::MenuScript, CityBuilder::DragScript, CityBuilder::SliderScrip,
              CityBuilder::CitySliderScript, CityBuilder::CityLeaveButton>();
    // These names follow the class declarations letter for letter; changing a spelling here alone
    // would not compile.
    types.add<ScorllEventDeligate, TextByte, WaterEffect, animationController, lineDataDrawer2, PaintSound>();
}

}  // namespace tovemark
