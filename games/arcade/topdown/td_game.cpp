/*
 * Runs the chase as a course on the level board: it loads one level at a time, gives it the lives
 * and takes its win or loss. setActive(true) leads to loadLevel, which links the level back to
 * this object through TDScript; the level later calls loadNextLevel or
 * ShowEndingAndCLearLevelData. Life is held here between levels.
 */
#include "games/arcade/topdown/td_game.h"

#include "app/board/game_selection_script.h"
#include "app/rewards/end_screen.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "games/arcade/topdown/top_down_game.h"

namespace tovemark {

namespace {

/// Behind the board, which hides 0.4 s after the press.
constexpr engine::Vector3 levelPosition{0, -460, 500};

}  // namespace

void TDGame::describe(engine::TypeBuilder<TDGame>& type) {
    type.base<courseGame>().field("menuHandle", &TDGame::menuHandle).field("ScoreSound", &TDGame::ScoreSound);
}

void TDGame::initializeGame() {
    courseGame::initializeGame();
    ScoreSound.initialize(this);
}

void TDGame::pickLevel(int index) {
    // Set first, because setActive leads to loadLevel, which reads it. If the course is already
    // active, setActive returns at once and only the number changes.
    Level = index;
    setActive(true);
}

Handle<TopDownGame> TDGame::levelOf(const Handle<engine::SceneObject>& level) const {
    if (!level) return {};
    // The goal hides the level, so look among inactive objects too.
    if (const auto found = level->getComponent<TopDownGame>()) return found;
    return level->getComponentInChildren<TopDownGame>(true);
}

void TDGame::setActive(bool active) {
    if (active == sceneObject().activeSelf()) return;
    sceneObject().setActive(active);
    if (!active) {
        dropLevel();
        gameHandle = nullptr;
        if (board()) GameScript->show();
        return;
    }
    takeBoardOver();
    // Score and Life are set before loadLevel, which copies Life into the new level.
    Score = 0;
    Life = fullLife;
    loadLevel();
    LevelsCLeared = engine::Preferences::getInt(nameOf(rules().id), 0);
    if (board()) {
        GameScript->UpdateLevel();
        GameScript->UpdateLock();
    }
    if (!GameObj) {
        Score = 0;
        Life = fullLife;
    }
}

void TDGame::showMenu(bool show) {
    if (menuHandle) menuHandle->setActive(show);
}

void TDGame::loadLevel() {
    engine::logInfo("LOADING GAME");
    showMenu(false);
    if (GameObj) return;
    // Level is an index from 0 into levelTemplates, so both -1 and 12 fall back to the first
    // entry.
    if (Level < 1 || Level >= levelsInCourse) Level = 0;
    instantiateLevel(levelTemplates[Level]);
    GameObj->transform().setParent(&transform(), false);
    GameObj->transform().setLocalPosition(levelPosition);
    gameHandle = levelOf(GameObj);
    if (gameHandle) {
        // The level reports its end through TDScript. Life has to be set before updatelife, which
        // draws the icons from it.
        gameHandle->TDScript = this;
        gameHandle->Life = Life;
        gameHandle->updatelife();
    }
    unlockLevel();
}

void TDGame::onFadeIn() {
    if (!GameScript || !GameScript->active()) loadLevel();
}

void TDGame::nextLevelSeq() {
    showLevelCleared();
}

void TDGame::loadNextLevel() {
    // The lives are taken over before the win is counted. A level adopted from the board has no
    // gameHandle, so it is looked up through GameObj.
    const Handle<TopDownGame> level = gameHandle ? gameHandle : levelOf(GameObj);
    if (level) Life = level->Life;
    if (!countClearedLevel()) {
        if (GameObj) engine::logInfo(GameObj->name());
        gameHandle = nullptr;
        return nextLevelSeq();
    }
    gameHandle = nullptr;
    finishCourse(LevelsOnARow);
    readCount();
}

void TDGame::ShowEndingAndCLearLevelData() {
    // While the end screen shows, a further report of a loss is ignored.
    if (endScreen::shows()) return;
    engine::logInfo("END");
    loseCourse();
    gameHandle = nullptr;
}

void TDGame::quitLevel() {
    engine::logInfo("quitLevel()");
    if (!GameObj) return engine::logWarning("NOT SUPPOSED TO HAPPEN");
    dropLevel();
    gameHandle = nullptr;
    showMenu(true);
}

void TDGame::quitGame() {
    if (board()) GameScript->hideSky();
    courseGame::quitGame();
}

void TDGame::SpawnEf(engine::Vector3) {
    ScoreSound.play();
}

void TDGame::End(int) {
    if (endScreen::shows()) return;
    engine::logInfo("END");
    if (endScreen::singleton) endScreen::singleton->show(LevelsOnARow, this, false, 0);
    setEnabled(false);
    Level = 1;
    Life = fullLife;
}

void TDGame::onFrame() {
    courseGame::onFrame();
    if (board() && !GameObj && GameScript->GameRef) {
        // A level that the board already holds is adopted unless it is won. gameHandle stays empty
        // for it, so the check below watches its Win flag.
        if (const auto level = levelOf(GameScript->GameRef); level && !level->Win) {
            GameObj = GameScript->GameRef;
            level->TDScript = this;
        }
    }
    if (!gameHandle && GameObj) {
        if (const auto level = levelOf(GameObj); level && level->Win) loadNextLevel();
    }
}

}  // namespace tovemark
