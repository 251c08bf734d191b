#include "games/arcade/module.h"

#include "engine/scene/type_builder.h"

namespace tovemark {

void registerArcadeGames([[maybe_unused]] engine::TypeRegistry& types) {
    // One line for each game.
}

}  // namespace tovemark
