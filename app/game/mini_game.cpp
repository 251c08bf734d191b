/*
 * Takes a game through loading, waking, play and leaving. A hub can call the steps one by one,
 * while a game with `AutoLoad` runs them itself when it is first shown. A tap on the back button
 * comes in at `OnClick` and starts `quitSequence`, which has the hub cover the screen, waits,
 * unloads the game, hands over to the hub and deactivates the game. The splash handle is dropped
 * both on unloading and on quitting, so either may come first or twice.
 */
#include "app/game/mini_game.h"

#include "app/components/back_button.h"
#include "app/hubs/controls.h"
#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"
#include "engine/platform/log.h"
#include "quern/render/sprite_animated_edit.h"
#include "quern/render/sprite_edit.h"

namespace tovemark {

namespace {

constexpr float quitFadeSeconds = 0.8f;

void setAllActive(const std::vector<Handle<engine::SceneObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->setActive(active);
    }
}

}  // namespace

void miniGame::describe(engine::TypeBuilder<miniGame>& type) {
    type.field("SplashScreenPath", &miniGame::SplashScreenPath)
        .field("TitleScreenObjects", &miniGame::TitleScreenObjects)
        .field("FinishScreenObjects", &miniGame::FinishScreenObjects)
        .field("BronzeScore", &miniGame::BronzeScore)
        .field("SilverScore", &miniGame::SilverScore)
        .field("UseSplash", &miniGame::UseSplash)
        .field("AutoLoad", &miniGame::AutoLoad)
        .field("CustomBackButton", &miniGame::CustomBackButton)
        .field("BackBtnObj", &miniGame::BackBtnObj)
        .field("MainCamera", &miniGame::MainCamera)
        .field("AppHandle", &miniGame::AppHandle)
        .field("BounceSpeed", &miniGame::BounceSpeed);
}

Handle<iAppReceiver> miniGame::appReceiver() const {
    return AppHandle ? AppHandle->getComponent<iAppReceiver>() : nullptr;
}

Handle<engine::Camera> miniGame::gameCamera() const {
    return MainCamera ? MainCamera : engine::Camera::main();
}

void miniGame::setActive(bool show) {
    // A step of the load below may itself call `setActive`, which would start the load again from
    // within.
    if (_autoLoading) return;
    if (!show || active() || !AutoLoad) return componentExtended::setActive(show);

    _autoLoading = true;
    // A step that fails must not skip the line that clears `_autoLoading`; left set, it would make
    // every later `setActive` do nothing.
    engine::guarded(*this, [this] {
        loadGame();
        initializeGame();
        // The base version is called directly, since the one here returns at once while
        // `_autoLoading` is set.
        componentExtended::setActive(true);
        resetGame();
    });
    _autoLoading = false;
}

void miniGame::loadGame() {
    if (!UseSplash || SplashScreenPath.empty()) return;
    SplashTexture = engine::Resources::load<engine::Texture>(SplashScreenPath);
    if (!SplashTexture) engine::logWarning("Unable to load " + SplashScreenPath);
}

void miniGame::unloadGame() {
    SplashTexture = nullptr;  // The hub's sweep frees it, unless something else shows the same picture.
}

void miniGame::quitGame() {
    SplashTexture = nullptr;
}

void miniGame::initializeSprites() {
    for (const auto& edit : sceneObject().getComponentsInChildren<quern::spriteEdit>(true)) edit->Initialize();
    for (const auto& edit : sceneObject().getComponentsInChildren<quern::spriteAnimatedEdit>(true)) edit->Initialize();
}

void miniGame::postLoadGame() {
    initializeSprites();
    resetGame();
    // With the component disabled, showing the object for a moment wakes what lies under it
    // without enabling the game itself. `startGame` has to enable it again for that reason.
    setEnabled(false);
    setActive(true);
    setActive(false);
}

void miniGame::startGame() {
    setEnabled(true);
    setActive(true);
}

void miniGame::enableTitlteScreenObjects(bool show) {
    setAllActive(TitleScreenObjects, show);
}

void miniGame::enableFinishScreenObjects(bool show) {
    setAllActive(FinishScreenObjects, show);
}

void miniGame::quitSelf() {
    // Further taps on the back button during the fade would otherwise start a second sequence, and
    // the hub would be told to exit twice.
    if (_quitting.running()) return;
    // On the hub where there is one: the end screen may have deactivated the game, or may do so meanwhile.
    const Handle<engine::Component> hub = appReceiver().as<engine::Component>();
    _quitting = (hub ? *hub : *this).startRoutine(quitSequence(this));
}

// The game may be destroyed during either wait, so the handle is tested again after each one. The
// hub is looked up before the first, while the game is sure to be there to ask.
engine::Routine miniGame::quitSequence(Handle<miniGame> game) {
    const Handle<iAppReceiver> hub = game->appReceiver();
    if (hub) hub->fadeIn();
    co_await engine::seconds(quitFadeSeconds);
    if (game) game->preQuit();
    co_await engine::endOfFrame();
    if (!game) co_return;
    engine::guarded(*game, [&] { game->unloadGame(); });  // The child gets back to the menu whatever goes wrong.
    if (hub) hub->exitCurrentGame(*game);
    // Comes after the hub's own exit, and may repeat a quit made there, which `iGame` allows for.
    // Without a hub, this and the next line are what ends the game.
    game->quitGame();
    game->setActive(false);
}

void miniGame::OnClick(quern::iGuiClickable& sender, quern::worldPointer) {
    animateButton(transformOf(sender));
    // The name is compared in lower case, so a control called "Back" quits too.
    if (lowerCaseName(sender) == "back") quitSelf();
}

void miniGame::onEnable() {
    if (!BackBtnObj) return;
    // Done at each enabling, so that a receiver or camera assigned since the last time is taken
    // up. `gameCamera` falls back to the main camera when the game has none.
    if (const auto back = BackBtnObj->getComponent<backButton>()) back->wire(this, gameCamera());
}

}  // namespace tovemark
