/*
 * Shows the progress that the balloon spawner reports through the singleton, which is set while
 * the game is enabled, and closes the way out once quitting has begun.
 */
#include "games/puzzle/toddler/balloon_pop_game.h"

#include "app/components/back_button.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/platform/log.h"

namespace tovemark {

void balloonPopGame::describe(engine::TypeBuilder<balloonPopGame>& type) {
    type.base<miniGame>()
        .field("starsScores", &balloonPopGame::starsScores)
        .field("winParticles", &balloonPopGame::winParticles)
        .field("_camera", &balloonPopGame::_camera);
}

void balloonPopGame::onEnable() {
    miniGame::onEnable();
    singleton = this;
}

void balloonPopGame::scoreChange(int score) {
    engine::logInfo(std::to_string(score));
    // Lights a single star: a score of 3 lights entry 2, and stars lit earlier stay on.
    if (score >= 1) return starsScores.at(score - 1)->setActive(true);
    for (const auto& star : starsScores) star->setActive(false);
}

void balloonPopGame::collectedFullScore() {
    // The object must be active before its particles can run; clearing removes what an earlier
    // burst left.
    winParticles->sceneObject().setActive(true);
    winParticles->clear();
    winParticles->restart();
}

void balloonPopGame::OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) {
    if (BackBtnObj->getComponent<backButton>()->enabled()) miniGame::OnClick(sender, pointer);
}

void balloonPopGame::quitSelf() {
    // OnClick checks this button, so later taps are ignored once quitting has begun.
    BackBtnObj->getComponent<backButton>()->setEnabled(false);
    miniGame::quitSelf();
}

void balloonPopGame::preQuit() {
    _camera->setEnabled(false);
}

}  // namespace tovemark
