/*
 * Fills, empties and locks one icon of the level board, which calls load and unload as a course
 * comes and goes.
 */
#include "app/board/level_icon.h"

#include "engine/assets/resources.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/log.h"

namespace tovemark {

void levelIcon::describe(engine::TypeBuilder<levelIcon>& type) {
    type.field("Picture", &levelIcon::Picture).field("Lock", &levelIcon::Lock).field("Blank", &levelIcon::Blank);
}

void levelIcon::load(std::string_view path) {
    // Keeps what follows the last slash; without a slash rfind's npos wraps to 0 and the whole
    // path is used.
    sceneObject().setName(path.substr(path.rfind('/') + 1));
    Picture->setSprite(engine::Resources::load<engine::Sprite>(path));
    if (!Picture->sprite()) engine::logWarning("Unable to load " + std::string(path));
}

void levelIcon::unload() {
    Picture->setSprite(nullptr);
    Blank->setActive(true);
}

void levelIcon::setLocked(bool locked) {
    Picture->setColor(engine::Color::white());
    Lock->setActive(locked);
}

}  // namespace tovemark
