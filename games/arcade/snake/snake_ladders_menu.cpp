/*
 * Runs a course of levels: it loads one, watches its truck each frame, and answers a win with the
 * next level or the end of the course, and a loss by dropping the level and showing the board.
 * After a win that does not end the course, _oldLevel stays in view while _nextLevel waits
 * inactive, until showNextLevel swaps them.
 */
#include "games/arcade/snake/snake_ladders_menu.h"

#include <algorithm>

#include "app/board/game_selection_script.h"
#include "app/rewards/stage_sequence.h"
#include "engine/graphics/camera.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "games/arcade/snake/truck_script.h"

namespace tovemark {

using engine::Preferences;

namespace {

/// In front of the camera, close enough for the truck to drive free near the middle of the screen.
constexpr float levelDepth = 50;

}  // namespace

void SnakeLaddersMenu::setActive(bool active) {
    if (active) {
        readRow();
        takeBoardOver();
        if (!GameObj) Score = 0;
        setEnabled(true);
    } else {
        if (board()) {
            GameScript->hideSky();
            GameScript->SetInactiveButonCamera();
        }
        quitLevel();
    }
    // Comes last because quitLevel ends with setActive(true), which would switch the object on
    // again.
    sceneObject().setActive(active);
}

void SnakeLaddersMenu::loadLevel() {
    if (GameObj) return engine::logWarning("GAME LEVEL ALREADY LOADED");
    const bool known = Level >= 1 && Level <= levelsInCourse;
    // Levels count from 1 and names from 0, so level 3 takes name 2.
    instantiateLevel(known ? levelNames[static_cast<std::size_t>(Level - 1)] : levelNames.back());
    if (!known) Level = 1;  // Any other level plays the last, and the count starts again.
    GameObj->transform().setParent(&transform());
    const auto camera = engine::Camera::main();
    if (camera) GameObj->transform().setPosition(camera->transform().position() + engine::Vector3{0, 0, levelDepth});
    if (board()) GameScript->setButtonCamera(camera);
    _counted = false;
    unlockLevel();
}

Handle<TruckScript> SnakeLaddersMenu::truck() const {
    return GameObj ? GameObj->getComponentInChildren<TruckScript>(true) : nullptr;
}

void SnakeLaddersMenu::onFrame() {
    miniGame::onFrame();
    const auto running = truck();
    // A next level still waiting inactive is not judged.
    if (!running || !GameObj->activeInHierarchy()) return;
    // The win is tested first, so a truck that dies after winning does not lose the level.
    if (running->Win) {
        if (!_counted) levelWon();
    } else if (running->Dead) {
        levelLost();
    }
}

void SnakeLaddersMenu::levelWon() {
    _counted = true;
    Preferences::edit([level = levelNumber()] {
        Preferences::setInt(clearedKey, std::max(Preferences::getInt(clearedKey, 0), level));
    });
    if (countClearedLevel()) {
        finishCourse(LevelsOnARow);
        return;
    }
    // Kept now, because loadLevel puts the new level in GameObj.
    _oldLevel = GameObj;
    showLevelCleared();  // The old level goes 2 s later, behind the transition.
    loadLevel();
    _nextLevel = GameObj;
    _nextLevel->setActive(false);
    if (!stageSequence::singleton) showNextLevel();
}

void SnakeLaddersMenu::showNextLevel() {
    // nextLevel, onFadeIn and levelWon can all lead here. The first call swaps the levels and
    // empties both handles, so a second finds nothing to do.
    if (!_nextLevel) return;
    if (_oldLevel) std::exchange(_oldLevel, nullptr)->setActive(false);
    std::exchange(_nextLevel, nullptr)->setActive(true);
}

void SnakeLaddersMenu::levelLost() {
    dropLevel();
    setRow(0);
    if (board()) GameScript->show();
}

void SnakeLaddersMenu::nextLevel() {
    showNextLevel();
}

void SnakeLaddersMenu::onFadeIn() {
    showNextLevel();
}

void SnakeLaddersMenu::quitLevel() {
    if (GameObj) GameObj->setActive(false);  // Or it could still be won in the rest of this frame.
    dropLevel();
    if (_nextLevel) engine::destroy(std::exchange(_nextLevel, nullptr));
    setActive(true);
}

}  // namespace tovemark
