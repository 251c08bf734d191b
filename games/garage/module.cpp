#include "games/garage/module.h"

#include "engine/scene/type_builder.h"
#include "games/garage/menu_cloud.h"
#include "games/garage/star_score_screen.h"
#include "games/garage/toddler_content_menu.h"

namespace tovemark {

void registerGarageGames([[maybe_unused]] engine::TypeRegistry& types) {
    // One line for each game.
    types.add<ToddlerContentMenu, MenuCloud, StarScoreScreen, ScoreStar>();
}

}  // namespace tovemark
