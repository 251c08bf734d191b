#include "app/hubs/game_exit_button.h"

#include "app/hubs/quit_game_manager.h"
#include "app/hubs/screen_fader.h"
#include "vantu/touch_drag.h"

namespace tovemark {

void gameExitButton::OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) {
    appScreen::OnClick(sender, pointer);
    // It outlives scenes, and would carry this game's camera and listeners into the next.
    if (const auto drag = engine::Scene::findComponent<vantu::TouchDragManager>())
        engine::destroy(&drag->sceneObject());
    quitGameManager::singleton ? quitGameManager::quit(&sceneObject()) : screenFader::loadScene(homeScene);
}

}  // namespace tovemark
