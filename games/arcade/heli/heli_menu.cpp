/*
 * Loads one flight of the course at a time, starts it and decides what follows when it ends. A
 * pick reaches `pickLevel`, which loads the flight; `beginLevel` then starts it, and the running
 * `HelicopterGame` reports back through `endLevel`, which moves on, finishes or loses the course.
 * `GameObj` tells whether a flight is loaded, while `_gameInstance` tells whose report still
 * counts. The launcher switches the menu and the board on, and gives the host its camera and
 * listener back on the way out.
 */
#include "games/arcade/heli/heli_menu.h"

#include <fmt/format.h>

#include "app/board/game_selection_script.h"
#include "app/rewards/end_screen.h"
#include "engine/audio/audio_listener.h"
#include "engine/graphics/camera.h"
#include "engine/math/scalar.h"
#include "engine/platform/log.h"
#include "games/arcade/heli/heli_movment.h"
#include "games/arcade/heli/helicopter_game.h"
#include "quern/core/not_implemented.h"
#include "quern/render/repeating_uv_quad.h"

namespace tovemark {

void HeliMenu::onEnable() {
    singleton = this;
    courseGame::onEnable();
}

void HeliMenu::initializeGame() {
    singleton = this;
    courseGame::initializeGame();
}

void HeliMenu::setActive(bool active) {
    // A call that changes nothing ends here, so `quitLevel` can ask for `true` on an active menu
    // without starting anything again.
    if (active == sceneObject().activeSelf()) return;
    if (!active) {
        sceneObject().setActive(false);
        engine::logWarning("DESTROYING GAME OBJ");
        quitLevel();
        if (board()) GameScript->show();
        return;
    }
    if (AutoLoad) {
        initializeGame();
        loadGame();
    }
    sceneObject().setActive(true);
    singleton = this;
    readRow();
    takeBoardOver();
    // With a flight still loaded, the score and lives belong to a run in progress and stay as they
    // are.
    if (!GameObj) {
        Score = 0;
        Life = fullLife;
        if (endScreen::singleton && endScreen::singleton->SkyBackground) {
            endScreen::singleton->SkyBackground->sceneObject().setActive(false);
        }
    }
}

void HeliMenu::pickLevel(int index) {
    Level = index;
    // `end` switches this component off, so a new pick has to switch it on again.
    setEnabled(true);
    loadLevel();
}

void HeliMenu::beginLevel() {
    loadLevel();  // Refused: the press has loaded it.
    if (!_gameInstance) return;
    // Replaces the number set by `loadLevel`: with `Level` 3 the flight was loaded as 3 and starts
    // as 4.
    _gameInstance->Level = Level + 1;
    _gameInstance->init();
    _gameInstance->resetQuad();
}

void HeliMenu::loadLevel() {
    if (GameObj) return engine::logWarning("GAME OBJECT ALREADY LOADED " + GameObj->name());
    // 0 takes this path too, so loading the first flight also sets the row to 0. The upper test
    // keeps the index inside `levelTemplates`.
    if (Level < 1 || Level >= levelsInCourse) {
        Level = 0;
        setRow(0);
    }
    instantiateLevel(levelTemplates[Level]);
    GameObj->transform().setParent(&transform(), false);
    _gameInstance = GameObj->getComponent<HelicopterGame>();
    // The component may sit on the template's root or below it; the root is tried first.
    if (!_gameInstance) _gameInstance = GameObj->getComponentInChildren<HelicopterGame>(true);
    _movement = GameObj->getComponent<HeliMovment>();
    if (!_movement) _movement = GameObj->getComponentInChildren<HeliMovment>(true);
    if (_gameInstance) {
        _gameInstance->Level = std::max(Level, 1);
        _gameInstance->Life = Life;
        _gameInstance->init();
    }
    unlockLevel();
}

void HeliMenu::quitLevel() {
    engine::logInfo("quitLevel()");
    setActive(true);
    if (GameObj) GameObj->setActive(false);  // Or it could still land in the rest of this frame.
    dropLevel();
    // From here on `endLevel` turns down a late report from the dropped flight.
    forgetLevel();
    setRow(0);
    Life = fullLife;
    readCount();
}

void HeliMenu::quitGame() {
    if (board()) GameScript->hideSky();
    courseGame::quitGame();
}

void HeliMenu::onFadeIn() {
    if (isBoardShown()) return engine::logWarning("WHAT?");
    loadLevel();
}

void HeliMenu::forgetLevel() {
    _gameInstance = nullptr;
    _movement = nullptr;
}

void HeliMenu::endLevel(HelicopterGame& level) {
    if (&level != _gameInstance.get()) return;  // A level that has been dropped already.
    if (!level.Victory) {
        engine::logInfo(std::string("DIED ") + (endScreen::shows() ? "True" : "False"));
        // If `loseCourse` returns false, the flight stays the current one and nothing is cleared.
        if (!loseCourse()) return;
        level.FadeBlack = true;
        return forgetLevel();
    }
    // Before the last flight, score and lives move into the menu, and `loadLevel` hands the lives
    // on: a flight ended with 2 lives is followed by one that begins with 2.
    if (levelNumber() < levelsInCourse) {
        Score += level.Score;
        Life = level.Life;
        nextLevel(level.Score);
        return forgetLevel();
    }
    countClearedLevel();
    engine::logInfo(fmt::format("{} {}", LevelsOnARow, Level));
    if (!finishCourse(LevelsOnARow)) return;
    forgetLevel();
    readCount();
}

void HeliMenu::nextLevel(int) {
    countClearedLevel();
    showLevelCleared();
}

void HeliMenu::end(int) {
    if (endScreen::shows()) return;
    // The addition stops at the top of the integer range instead of wrapping; a count of 11 is
    // shown as 12.
    if (endScreen::singleton) endScreen::singleton->show(engine::saturatingAdd(LevelsOnARow, 1), this, false, 0);
    setEnabled(false);
    Level = 1;
    Life = fullLife;
}

void HeliMenu::onFrame() {
    courseGame::onFrame();
    board();
    // Takes the flight known to the board as the loaded one when `GameObj` is empty, but not after
    // a victory, when that flight is on its way out.
    if (!GameObj && GameScript && GameScript->GameRef && _gameInstance && !_gameInstance->Victory) {
        GameObj = GameScript->GameRef;
    }
}

void heligameLauncher::describe(engine::TypeBuilder<heligameLauncher>& type) {
    type.base<miniGame>()
        .field("MainListener", &heligameLauncher::MainListener)
        .field("MenuHandle", &heligameLauncher::MenuHandle)
        .field("GameSelect", &heligameLauncher::GameSelect);
}

void heligameLauncher::setActive(bool active) {
    miniGame::setActive(active);
    if (!active || !AutoLoad || !MenuHandle || !GameSelect) return;
    // The board's back leaves through this game, which the host knows.
    MenuHandle->onQuit = [launcher = Handle<heligameLauncher>(this)] {
        // The callback holds a handle and tests it, because the menu can keep the callback longer
        // than the launcher exists.
        if (launcher) launcher->quitSelf();
    };
    MenuHandle->setActive(true);
    GameSelect->GameIndex = static_cast<int>(GameIDs::Heli);
    GameSelect->loadGame();
    GameSelect->setActive(true);
}

void heligameLauncher::resetGame() {
    if (MainListener) MainListener->setEnabled(false);
}

void heligameLauncher::startGame() {
    miniGame::startGame();
    if (MainCamera) MainCamera->setEnabled(false);
}

void heligameLauncher::continueGame() {
    miniGame::continueGame();
    if (MainCamera) MainCamera->setEnabled(false);
}

void heligameLauncher::switchHostOn(bool on) {
    if (MainCamera) MainCamera->setEnabled(on);
    if (MainListener) MainListener->setEnabled(on);
}

void heligameLauncher::quitGame() {
    engine::logInfo("Quitting");
    switchHostOn(true);
    miniGame::quitGame();
    unloadGame();
}

void heligameLauncher::unloadGame() {
    // Switching the menu off also runs its `quitLevel`, so the flight goes before the launcher
    // itself is switched off.
    if (MenuHandle) MenuHandle->setActive(false);
    miniGame::unloadGame();
    miniGame::setActive(false);
}

void heligameLauncher::quitLevel() {
    // Throws on every call; `quitGame` is the way out of this game.
    throw quern::notImplementedError();
}

void heligameLauncher::Win(int score) {
    switchHostOn(true);
    if (endScreen::singleton) endScreen::singleton->show(score, this, false, 0);
}

}  // namespace tovemark
