/*
 * Runs the water version of the rail grid as a course of levels. Level holds the choice made on
 * the board and _level the level in play: beginLevel copies one to the other, while setLevel,
 * nextLevel and clearGame set both. A reached goal starts a named routine, which waits and then
 * ends the course, hands over to the stage sequence or lays the next level. The play field must
 * show before resetGame, which does nothing while it is hidden.
 */
#include "games/puzzle/rail/water_game_menu.h"

#include "app/hubs/controls.h"
#include "app/rewards/stage_sequence.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/renderer.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/platform/log.h"
#include "quern/engine/resources/resource_database.h"

namespace tovemark {

namespace {

struct sheet {
    std::string_view id, missing, stuck;
};
constexpr std::array<sheet, 2> sheets{{
    {"Game8_2", "Couldn't find sheet Game8_2", "Could not unload atlas Game8_2"},
    {"FireGameSprites", "Couldn't find sheet FireGameSprites", "Could not unload atlas FireGameSprites"},
}};
// Levels count from 0: with twelve in the course the last is 11, and at 12 the row is no longer
// read.
constexpr int lastLevel = levelsInCourse - 1;
constexpr int pastTheCourse = levelsInCourse;
constexpr float goalSeconds = 1.5f;
constexpr std::string_view goalRoutine = "ReachedGoal";

}  // namespace

void WaterGameMenu::describe(engine::TypeBuilder<WaterGameMenu>& type) {
    describeRail(type.base<courseGame>(), false);
    type.field("GameTranform", &WaterGameMenu::GameTranform)
        .field("WaterSound", &WaterGameMenu::WaterSound)
        .field("menuHandle", &WaterGameMenu::menuHandle);
}

// The rules are static, so the railCore base can take them before the members of this object are
// set up.
WaterGameMenu::WaterGameMenu() : courseGame(GameIDs::Fire), railCore(rules) {
    Level = 0;
}

bool WaterGameMenu::fieldShown() const {
    return GameTranform && GameTranform->activeSelf();
}

void WaterGameMenu::showField(bool show) {
    if (GameTranform) GameTranform->setActive(show);
}

void WaterGameMenu::stopWater() {
    if (WaterSound) WaterSound->stop();
}

void WaterGameMenu::initializeGame() {
    showField(false);
    initializeRail();
    courseGame::initializeGame();  // Creates "Fire" with 0, which the board reads as one open level.
}

void WaterGameMenu::loadGame() {
    // A sheet that fails to load is logged and loading goes on, so the game can open with pictures
    // absent.
    for (const sheet& each : sheets) {
        if (!quern::resourceDatabase::singleton->loadSpriteAtlas(each.id)) engine::logError(std::string(each.missing));
    }
    initializeTypes();
    initializeSprites();
    _totalScore = 0;
}

void WaterGameMenu::quitGame() {
    // A goal routine that is still waiting goes first, or it could wake after the pools were
    // emptied.
    stopRoutine(goalRoutine);
    emptyPools();
    for (const sheet& each : sheets) {
        if (!quern::resourceDatabase::singleton->unloadSpriteAtlas(each.id, false))
            engine::logWarning(std::string(each.stuck));
    }
    courseGame::quitGame();
}

void WaterGameMenu::clearGame() {
    emptyPools();
    // The end screen's button leads to the board, which needs the field out of the way.
    showField(false);
    _level = 0;
    Level = 0;
    stopWater();
}

void WaterGameMenu::quitLevel() {
    if (!poolsReady()) return;
    emptyPools();
    showField(false);
    stopWater();
    if (menuHandle) menuHandle->setActive(true);
    setActive(false);
}

void WaterGameMenu::setActive(bool active) {
    courseGame::setActive(active);
    // Closing stops a goal that is still waiting out its time, so no level is advanced behind a
    // closed game, and drops the running total.
    if (!active) {
        stopRoutine(goalRoutine);
        emptyPools();
        _totalScore = 0;
        cancelDrag();
        stopWater();
    } else if (!fieldShown() && _level != pastTheCourse) {
        // setLevel shows the field before it gets here and so skips this; beginLevel activates
        // first and shows the field afterwards.
        readRow();
    }
}

void WaterGameMenu::onEnable() {
    courseGame::onEnable();
    if (!fieldShown() && _level != pastTheCourse) readRow();
}

void WaterGameMenu::onDisable() {
    if (poolsReady()) emptyPools();
}

bool WaterGameMenu::isInMenu() const {
    return menuHandle ? menuHandle->activeInHierarchy() : !fieldShown();
}

void WaterGameMenu::resetGame() {
    if (!fieldShown()) return;
    _totalScore = 0;
    _state = railState::Building;
    // A plain 3 x 3 start: setLevel and beginLevel follow it with SetGridSize, which lays the grid
    // again at the level's own side.
    _tileGridSize = {3, 3};
    NewGrid();
    if (!active()) setActive(true);
    ResetItems();
    stopWater();
}

void WaterGameMenu::SetGridSize() {
    // Levels in twos share a side; without the level in the draws, a level picked on the board would deal the same
    // board as its twin picked in its place.
    engine::Random::mix(static_cast<std::uint32_t>(_level));
    const int side = sideOfLevel(_level);
    _tileGridSize = {side, side};
    NewGrid();
    stopWater();
}

void WaterGameMenu::setLevel(int index) {
    engine::logInfo("setLevel " + std::to_string(index));
    _level = index;
    Level = index;
    // The first use loads and initializes. initializeGame hides the field, so it is shown after
    // that and before resetGame, which would otherwise return at once.
    if (!poolsReady()) {
        loadGame();
        initializeGame();
    }
    showField(true);
    resetGame();
    SetGridSize();
    setEnabled(true);
    setActive(true);
    showField(true);
}

void WaterGameMenu::pickLevel(int index) {
    Level = index;
}

void WaterGameMenu::beginLevel() {
    if (!active()) setActive(true);
    showField(true);
    resetGame();
    // SetGridSize works from _level, so the picked level has to be copied before it.
    _level = Level;
    SetGridSize();
    setEnabled(true);
}

void WaterGameMenu::nextLevel() {
    ++_level;
    Level = _level;
    unlockLevel();  // The count becomes the next level's number when that is larger.
    engine::logInfo("Unlocked levels " + std::to_string(_level + 1));
    // Once the side has reached maxSide the grid keeps it; below that, the side follows the new
    // level.
    if (_tileGridSize.x <= maxSide - 1) {
        const int side = sideOfLevel(_level);
        _tileGridSize = {side, side};
    }
    NewGrid();
    ResetScore();
    _state = railState::Building;
}

void WaterGameMenu::continueGame() {
    if (!active()) return;
    courseGame::continueGame();
    setEnabled(true);
    setActive(true);
    _state = railState::Building;
}

void WaterGameMenu::reachedGoal() {
    startRoutine(ReachedGoal(), goalRoutine);
}

engine::Routine WaterGameMenu::ReachedGoal() {
    if (Trianobj) {
        Trianobj->setActive(true);
        if (const auto renderer = Trianobj->getComponent<engine::Renderer>()) renderer->setEnabled(true);
    }
    if (TrianDrop) TrianDrop->setActive(false);
    _state = railState::Goal;
    if (WaterSound) WaterSound->play();
    co_await engine::seconds(goalSeconds);

    if (_hasStep2) {
        // Added before nextLevel can run, because that resets the score.
        _totalScore += _score;
        setRow(engine::saturatingAdd(LevelsOnARow, 1));
        if (_level >= lastLevel) {
            finishCourse(_totalScore);
            emptyPools();
            _state = railState::Building;
        } else if (stageSequence::singleton) {
            // _level counts from 0, so finishing the first level passes 1.
            stageSequence::singleton->show(this, _level + 1, _score);
        } else {
            nextLevel();
            // The next level is already laid here, so the routine leaves before the lines below
            // would disable the component and stop the sounds.
            co_return;
        }
        setEnabled(false);
        if (TrainRunningSound) TrainRunningSound->stop();
        stopWater();
    }
}

void WaterGameMenu::onFrame() {
    courseGame::onFrame();
    stepRail();
}

void WaterGameMenu::OnClick(quern::iGuiClickable& sender, quern::worldPointer) {
    const Handle<engine::Transform> button = transformOf(sender);
    if (pressRailButton(button->sceneObject().name())) animateButton(button);
}

}  // namespace tovemark
