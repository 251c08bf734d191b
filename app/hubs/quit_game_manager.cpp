/*
 * Passes a game's wish to quit on to the one handler that a hub has bound; a later bind replaces
 * the handler but keeps the manager, and a quit with none bound is only logged.
 */
#include "app/hubs/quit_game_manager.h"

#include "engine/platform/log.h"

namespace tovemark {

void quitGameManager::bind(quitEvent handler) {
    if (!singleton) {
        singleton = engine::SceneObject::create("[QuitGameManager]")->addComponent<quitGameManager>();
        singleton->sceneObject().keepAcrossScenes();
    }
    singleton->gameQuit = std::move(handler);
}

void quitGameManager::quit(const engine::Handle<engine::SceneObject>& sender) {
    if (singleton && singleton->gameQuit) return quitEvent(singleton->gameQuit)(sender);  // A copy: it may bind anew.
    engine::logError(
        "QUIT EVENT NOT BINDED!, make sure your app is hooked up to the quitGameManager.singleton.gameQuit event.");
}

}  // namespace tovemark
