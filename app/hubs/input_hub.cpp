/*
 * Creates the scene's input manager on waking and publishes it as the singleton while enabled.
 */
#include "app/hubs/input_hub.h"

#include "quern/engine/quern_runtime.h"

namespace tovemark {

using quern::inputManager;

void inputHub::describe(engine::TypeBuilder<inputHub>& type) {
    type.order(quern::quernRuntime::hookOrder + 300).field("AppScreen", &inputHub::AppScreen);
}

void inputHub::onWake() {
    componentExtended::onWake();
    _input = std::make_unique<inputManager>(false, -1, true);
    if (!AppScreen) AppScreen = engine::Scene::findComponent<quern::iPointerHandler2>();
    if (AppScreen) _input->registerHandler(AppScreen);
}

void inputHub::onEnable() {
    inputManager::singleton = _input.get();
}

void inputHub::onDisable() {
    // Cleared only if it is still this hub's own, so a manager published since by another hub
    // stays in place.
    if (inputManager::singleton == _input.get()) inputManager::singleton = nullptr;
}

}  // namespace tovemark
