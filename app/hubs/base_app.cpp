/*
 * Runs a hub through its phases: menu, loading, playing and leaving. A pressed entry passes
 * through `open`, which covers the screen, `load`, which waits, and `launch`, which finds what the
 * root holds and normally ends in `beginPlay`; an entry with a scene leaves the hub's scene
 * instead. Quitting ends in `closeGame`, which drops the game and returns to the menu. The phase
 * decides which presses and pointers count, so steps that begin a change set it first.
 */
#include "app/hubs/base_app.h"

#include "app/game/mini_game.h"
#include "app/hubs/controls.h"
#include "app/hubs/menu_entry.h"
#include "app/hubs/quit_game_manager.h"
#include "app/hubs/screen_fader.h"
#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/assets/resources.h"
#include "engine/platform/log.h"
#include "quern/engine/camera_manager.h"
#include "quern/engine/pools/pool_collector.h"
#include "quern/input/input_manager.h"
#include "vantu/button_x.h"

namespace tovemark {

namespace {

bool transitionShows() {
    return stageSequence::singleton && stageSequence::singleton->isShowing();
}

}  // namespace

void baseApp::describe(engine::TypeBuilder<baseApp>& type) {
    type.base<appScreen>()
        .field("MainCamera", &baseApp::MainCamera)
        .field("OverlayCamera", &baseApp::OverlayCamera)
        .field("Menu", &baseApp::Menu)
        .field("BackButton", &baseApp::BackButton)
        .field("Fader", &baseApp::Fader)
        .field("LoadingSeconds", &baseApp::LoadingSeconds);
}

void baseApp::onWake() {
    appScreen::onWake();
    // One game's click outlives its scene, and would double that of the next.
    vantu::ButtonXExtension::SetButtonClickSound(nullptr, 0);
    // A game in a scene of its own outlives the hub, and comes back by loading the hub's scene.
    quitGameManager::bind([hub = Handle<baseApp>(this), scene = engine::Scene::name()](const auto&) {
        hub ? hub->quitCurrentGame() : screenFader::loadScene(scene);
    });
}

void baseApp::onLateFrame() {
    // A game's own back button goes with the game when the end screen hides it.
    const bool gameBringsItsOwn = (_game && _game->useCustomBackButton() && _game->active() && !endScreen::shows()) ||
                                  (_ownBackButtons && _phase == phase::playing);
    // Decided anew in each late frame, so the paths that open and close games need not restore the
    // button.
    BackButton->setActive(!gameBringsItsOwn);
}

bool baseApp::canReshape() const {
    return _phase == phase::menu && allControlsAllowed();
}

bool baseApp::assignPointer(quern::inputPointer2& pointer) {
    if (appScreen::assignPointer(pointer)) return true;
    // Taken, so that it does not reach a game that has registered itself either.
    if (_phase != phase::playing || endScreen::shows() || transitionShows()) return true;
    // A hosted game is asked directly and takes precedence over an `iGame` found under the same
    // root.
    if (_hosted) return _hosted->assignPointer(pointer);
    const auto handler = gameHandler();
    return handler && handler->canReceivePointers() && handler->assignPointer(pointer);
}

void baseApp::releasePointer(quern::inputPointer2& pointer) {
    const auto handler = gameHandler();
    // The handler is a cast of `_game`, so a handler that is set means `_game` is set too.
    if (handler && _game->active()) handler->releasePointer(pointer);
}

// Null when no game runs, when it handles no pointers, when there is no input manager, or when the
// game is registered there itself. In the last case forwarding would offer it the same pointer
// twice.
Handle<quern::iPointerHandler2> baseApp::gameHandler() const {
    const auto handler = _game.as<quern::iPointerHandler2>();
    const auto& input = quern::inputManager::singleton;
    return handler && input && !input->hasHandler(handler) ? handler : nullptr;
}

void baseApp::OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) {
    appScreen::OnClick(sender, pointer);
    engine::SceneObject& button = transformOf(sender)->sceneObject();
    if (BackButton != &button) {
        if (const auto entry = button.getComponent<menuEntry>()) open(*entry);
    } else if (_phase == phase::menu) {
        // Set before the fade starts, so that neither a second press nor a menu entry can act
        // while the scene is leaving.
        _phase = phase::leaving;
        Fader->leaveFor(homeScene);
    } else {
        quitCurrentGame();
    }
}

// The phase check makes a second tap harmless: the first has already moved the hub out of the
// menu.
void baseApp::open(const menuEntry& entry) {
    if (_phase != phase::menu) return;
    _phase = phase::loading;
    if (!entry.Scene.empty()) return Fader->leaveFor(entry.Scene);
    if (!entry.Game.empty()) engine::Resources::prepare(entry.Game);  // Read while the cover comes.
    Fader->cover();
    startRoutine(load(&entry));
}

engine::Routine baseApp::load(Handle<const menuEntry> entry) {
    co_await engine::seconds(LoadingSeconds);
    engine::guarded(*this, [&] { launch(*entry); });
    // `launch` reaches the playing phase through `beginPlay`. A phase that is still loading means
    // it stopped short, for example at a missing template, and closing brings the menu back from
    // behind the cover.
    if (_phase == phase::loading) closeGame();
}

// A root from the hub's scene is borrowed, while one made from a template is owned; `closeGame`
// destroys the owned kind alone. The root is kept before anything else can fail, so that closing
// can clean up a half-finished launch.
void baseApp::launch(const menuEntry& entry) {
    _gameRoot = entry.SceneGame;
    _ownsRoot = !_gameRoot;
    _ownBackButtons = entry.OwnBackButtons;
    if (_ownsRoot) {
        const auto original = engine::Resources::load<engine::SceneObject>(entry.Game);
        if (!original) return engine::logWarning("Unable to load " + entry.Game);
        _gameRoot = engine::instantiate(original);
    }
    Menu->setActive(false);
    _game = _gameRoot->getComponentInChildren<iGame>(true);
    _hosted = _gameRoot->getComponent<iHostedGame>();
    if (_game) {
        _game->setAppObject(&sceneObject());
        // Set before loading, so that the game can already ask to quit from then on.
        _game->onQuit = [hub = Handle<baseApp>(this)] { hub->quitCurrentGame(); };
        quern::cameraManager::initialize();
        _game->loadGame();
        // Returns here because `presentGame` calls `beginPlay` itself, at the moment that suits
        // the hub.
        return presentGame(entry);
    }
    if (_hosted) {
        _hosted->LoadGame();
        _hosted->setActive(true);
    } else if (entry.Standalone) {
        _gameRoot->setActive(true);
    } else {
        return engine::logWarning("no iGame attached to " + _gameRoot->name());
    }
    beginPlay();
}

void baseApp::presentGame(const menuEntry&) {
    // Through the game, so that it can load itself on the way.
    if (_gameRoot != &_game->sceneObject()) _gameRoot->setActive(true);
    _game->setActive(true);
    beginPlay();
}

// May run twice for one game: `movieApp` calls it when the title appears and again when play
// starts.
void baseApp::beginPlay() {
    quern::cameraManager::initialize();
    _phase = phase::playing;
    Fader->uncover();
}

void baseApp::fadeIn() {
    _phase = phase::leaving;
    Fader->cover();
}

void baseApp::quitCurrentGame() {
    if (_phase != phase::playing) return;
    // A `miniGame` brings its own quitting sequence; for anything else the hub does the fading and
    // closing.
    if (const auto game = _game.as<miniGame>()) return game->quitSelf();
    startRoutine(closeBehindFade());
}

// `fadeIn` sets the leaving phase at once, so further quit requests during the wait are ignored.
engine::Routine baseApp::closeBehindFade() {
    fadeIn();
    co_await engine::seconds(LoadingSeconds);
    closeGame();
}

// Ignores a request from a game that is no longer the current one, so it cannot close its
// successor.
void baseApp::exitCurrentGame(iGame& game) {
    if (_game == &game) closeGame();
}

// Also cleans up after a failed launch, when some handles may be unset. The game is stopped while
// its root still exists, and the handles are cleared before the sweep. The menu phase comes after
// the menu is active again, so entries open nothing before that.
void baseApp::closeGame() {
    if (endScreen::singleton) endScreen::singleton->hide();
    if (stageSequence::singleton) stageSequence::singleton->hide();
    engine::guarded(*this, [this] { unloadRoot(); });
    if (_ownsRoot) engine::destroy(_gameRoot);
    _gameRoot = nullptr;
    _game = nullptr;
    _hosted = nullptr;
    _ownBackButtons = false;
    if (quern::poolCollector::singleton) quern::poolCollector::singleton->disableAll();
    engine::Resources::sweepUnused();

    restoreAfterGame();
    Menu->setActive(true);
    quern::cameraManager::initialize();
    _phase = phase::menu;
    Fader->uncover();
    allowAllControls();
}

void baseApp::unloadRoot() {
    if (_game) {
        _game->pause();
        _game->setActive(false);
        _game->quitGame();
    }
    if (_hosted) _hosted->setActive(false);
    if (_gameRoot) _gameRoot->setActive(false);
}

}  // namespace tovemark
