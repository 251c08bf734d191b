/*
 * Fits the shared rail puzzle to a mini-game with levels, sprite sheets and a total score. With
 * AutoLoad set, activation loads, resets, deals the tray and registers for input last. From then
 * on onFrame drives stepRail, which calls reachedGoal once the count is over. That leads to the
 * end screen, to the stage sequence or directly to nextLevel.
 */
#include "games/puzzle/rail/rail_builder_game.h"

#include "app/hubs/controls.h"
#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/log.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/input/input_manager.h"

namespace tovemark {

namespace {

constexpr std::array<std::string_view, 2> sheets{"rail_builder", "rail_builder_b"};
constexpr std::array<std::string_view, 2> missingSheets{"Couldn't find sheet rail_builder",
                                                        "Couldn't find sheet rail_builder_b"};

}  // namespace

void railBuilderGame::describe(engine::TypeBuilder<railBuilderGame>& type) {
    describeRail(type.base<miniGame>(), true);
    type.field("registerInputHandler", &railBuilderGame::registerInputHandler);
}

void railBuilderGame::initializeGame() {
    initializeRail();
}

void railBuilderGame::resetInternal() {
    _totalScore = 0;
    _state = railState::Building;
    _level = 0;
    _tileGridSize = {3, 3};
    NewGrid();
}

void railBuilderGame::resetGame() {
    resetInternal();
    // With AutoLoad this already loads, resets and deals; ResetItems below then stops that deal
    // and starts a new one.
    if (!active()) setActive(true);
    ResetItems();
}

void railBuilderGame::setActive(bool active) {
    // Read before the base call changes it: the loading below belongs to the switch from inactive
    // to active, not to a repeated call.
    const bool wasActive = this->active();
    miniGame::setActive(active);
    if (!active) {
        registerHandler(false);
        cancelDrag();
        return;
    }
    if (wasActive || !AutoLoad) return;
    loadGame();
    resetInternal();
    ResetItems();
    registerHandler(true);
}

void railBuilderGame::registerHandler(bool add) {
    const auto& input = quern::inputManager::singleton;
    if (!registerInputHandler || !input) return;
    const Handle<quern::iPointerHandler2> self = this;
    // Asked twice, the manager would only complain.
    if (add && !input->hasHandler(self)) input->registerHandler(self);
    if (!add && input->hasHandler(self)) input->unregisterHandler(self);
}

void railBuilderGame::loadGame() {
    miniGame::loadGame();
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // A sheet that fails to load is logged, and loading goes on with the next.
        if (!quern::resourceDatabase::singleton->loadSpriteAtlas(sheets[i]))
            engine::logError(std::string(missingSheets[i]));
    }
    initializeTypes();
    initializeSprites();
}

void railBuilderGame::quitGame() {
    miniGame::quitGame();
    registerHandler(false);
    emptyPools();
    for (const std::string_view sheet : sheets) quern::resourceDatabase::singleton->unloadSpriteAtlas(sheet, false);
}

void railBuilderGame::continueGame() {
    miniGame::continueGame();
    setActive(true);
    _state = railState::Building;
}

void railBuilderGame::nextLevel() {
    // The size changes before NewGrid, which lays out the board from it, so 3 x 3 leads to 4 x 4.
    // At maxSide it stays as it is.
    if (_tileGridSize.x <= maxSide - 1) _tileGridSize += quern::point2::one;
    NewGrid();
    ResetScore();
    _state = railState::Building;
    ++_level;
}

void railBuilderGame::reachedGoal() {
    // State and total are settled first, because nextLevel returns the state to Building and sets
    // _score to zero.
    _state = railState::Goal;
    _totalScore += _score;
    if (_level >= lastLevel) {
        if (endScreen::singleton) endScreen::singleton->show(_totalScore, this, true, 0);
    } else if (stageSequence::singleton) {
        stageSequence::singleton->show(this, _level + 1, _score);
        setEnabled(false);
    } else {
        nextLevel();
    }
    if (TrainRunningSound) TrainRunningSound->stop();
    GoalSound.play();
}

void railBuilderGame::onFrame() {
    miniGame::onFrame();
    stepRail();
}

void railBuilderGame::OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) {
    miniGame::OnClick(sender, pointer);
    pressRailButton(transformOf(sender)->sceneObject().name());
}

}  // namespace tovemark
