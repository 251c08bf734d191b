/*
 * Blocks or frees a choice through its colliders and tints its figure, writing either state in
 * full so that repeated calls give the same result.
 */
#include "games/board/common/taken_choice.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"

namespace tovemark::boardGames {

void showTaken(engine::SceneObject& choice, bool taken) {
    constexpr std::string_view figure = "figure";
    for (const auto& collider : choice.getComponents<engine::Collider>()) collider->setEnabled(!taken);
    for (const auto& sprite : choice.getComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (sprite->sceneObject().name() != figure) continue;
        engine::Color tint = taken ? engine::Color::black() : engine::Color::white();
        // The alpha is kept: a figure faded to 0.5 stays at 0.5.
        tint.a = sprite->color().a;
        sprite->setColor(tint);
    }
}

}  // namespace tovemark::boardGames
