/*
 * Runs the maze-ball course on top of the shared course game: it puts a level in place, ties the
 * level's exit to this object and reacts to the win. A level comes either by number through
 * loadLevel or ready-made through initLab, and both end by linking the exit. That exit calls
 * onWin, which either moves on to the next level or, at the end of the course, resets the run.
 */
#include "games/puzzle/maze/lab_game.h"

#include "app/board/game_selection_script.h"
#include "engine/graphics/camera.h"
#include "engine/platform/log.h"
#include "games/puzzle/maze/lab_targets.h"

namespace tovemark {

namespace {

/// Behind the board, which hides only when the level is there.
constexpr engine::Vector3 levelPosition{0, 0, 500};

}  // namespace

void LabGame::setActive(bool active) {
    engine::logInfo(active ? "setActive True" : "setActive False");
    if (active) {
        readRow();
        takeBoardOver();
        if (GameObj) {
            // A level that is already there is linked and the score kept; without one the score
            // starts from zero.
            linkExit();
        } else {
            Score = 0;
        }
        setEnabled(true);
    } else {
        if (board()) {
            GameScript->hideSky();
            GameScript->SetInactiveButonCamera();
        }
        quitLevel();
    }
    sceneObject().setActive(active);
}

void LabGame::loadLevel() {
    if (GameObj) return engine::logWarning("GAME LEVEL ALREADY LOADED");
    // Levels count from 1 and the names from 0, so level 3 loads entry 2, while 0 or a number past
    // the course loads entry 0.
    if (Level < 1 || Level > levelsInCourse) Level = 1;
    instantiateLevel(levelNamesNew[Level - 1]);
    GameObj->transform().setParent(&transform());
    if (board()) {
        GameObj->transform().setPosition(levelPosition);
        GameScript->setButtonCamera(GameObj->getComponentInChildren<engine::Camera>());
    }
    linkExit();
}

void LabGame::initLab(const Handle<engine::SceneObject>& loadedRoot) {
    GameObj = loadedRoot;
    linkExit();
}

void LabGame::linkExit() {
    for (const auto& exit : GameObj->getComponentsInChildren<labExit>(true)) {
        // Without this handle a win would set the exit's own flag but reach no game.
        if (exit->name() == "goal") exit->gameHandle = this;
    }
}

void LabGame::quitLevel() {
    engine::logInfo("quitLevel()");
    if (GameObj) GameObj->setActive(false);  // Or it could still be won in the rest of this frame.
    dropLevel();
    setActive(true);
}

void LabGame::nextLevel() {
    engine::logInfo("nextLevel()");
}

void LabGame::onFadeIn() {
    engine::logInfo("onFadeIn()");
    isBoardShown() ? GameScript->MenuBackButton->setActive(true) : loadLevel();
}

void LabGame::onWin() {
    engine::logInfo("onWin()");
    if (!countClearedLevel()) return goToNextLevel();

    // The run starts over at level 1 only if this returns true; otherwise level and score stay as
    // they are.
    if (!finishCourse(LevelsOnARow)) return;
    if (board()) GameScript->MenuBackButton->setActive(true);
    Level = 1;
    VisualLevel = 1;
    Score = 0;
    LevelsCLeared = 1;
}

void LabGame::goToNextLevel() {
    if (board()) GameScript->SetInactiveButonCamera();
    unlockLevel();
    showLevelCleared();
    ++VisualLevel;
}

}  // namespace tovemark
