/*
 * Adds the hidden-character game, its star row, its victory screen and its buttons to the type
 * registry.
 */
#include "games/puzzle/hidden/module.h"

#include "engine/scene/type_builder.h"
#include "games/puzzle/hidden/hidden_character_game.h"

namespace tovemark {

void registerHiddenGame(engine::TypeRegistry& types) {
    types
        .add<hiddenCharacterGame, hiddenStarCheck, hiddenVictoryScript, VavurazUziroz::MenuScript, simpelOnMouseDown>();
}

}  // namespace tovemark
