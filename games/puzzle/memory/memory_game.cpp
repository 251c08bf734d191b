/*
 * Plays the memory rules as a series of levels with a running score. Activation with AutoLoad
 * loads the cards and deals, and onFrame steps the rules, which call finishBoard once a won board
 * has been turned down. That adds the score and shows the stage or end screen, or goes straight on
 * when there is none.
 */
#include "games/puzzle/memory/memory_game.h"

#include <algorithm>

#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/graphics/camera.h"
#include "quern/core/mathr.h"
#include "quern/input/input_manager.h"

namespace tovemark {

namespace {

const std::vector<std::string> atlases{"memory_game", "memory_game_b"};
constexpr float scorePerPair = 100;

}  // namespace

void memoryGame::describe(engine::TypeBuilder<memoryGame>& type) {
    type.base<miniGame>()
        .field("Background", &memoryGame::Background)
        .field("Levels", &memoryGame::Levels)
        .field("Widths", &memoryGame::Widths);
    describeRules(type);
}

int memoryGame::boardScore(int pairs, int misses) {
    // No miss counts as one, which avoids dividing by zero: 6 pairs score 600 with 0 or 1 misses
    // and 200 with 3.
    const float share = 1 / static_cast<float>(std::max(misses, 1));
    return quern::mathr::roundInt(share * static_cast<float>(pairs) * scorePerPair);
}

void memoryGame::setActive(bool show) {
    // Read before the base class changes it. Only a real change from hidden to shown deals, so
    // resetGame on an active game does not deal twice.
    const bool wasActive = active();
    showBackground(show);
    miniGame::setActive(show);

    if (!show) {
        listenToPointers(false);
        Board.CardPool.DespawnAndUnReserveAll();
    } else if (!wasActive && AutoLoad) {
        loadGame();
        resetInternal();
        listenToPointers(true);
    }
}

void memoryGame::listenToPointers(bool listen) {
    const auto& input = quern::inputManager::singleton;
    // Compares first, so that repeated calls neither register twice nor remove a handler that is
    // not there.
    if (!input || input->hasHandler(this) == listen) return;
    listen ? input->registerHandler(this) : input->unregisterHandler(this);
}

void memoryGame::showBackground(bool show) {
    if (Background) Background->setActive(show);
}

void memoryGame::initializeGame() {
    singleton = this;
    initializeSounds(this);
}

void memoryGame::loadGame() {
    miniGame::loadGame();
    loadCards(atlases);
}

void memoryGame::resetGame() {
    resetInternal();
    setActive(true);
}

void memoryGame::resetInternal() {
    if (!MainCamera) MainCamera = getAppropriateCamera();
    setEnabled(true);
    Items->setActive(true);
    _levelIndex = 0;
    _level = 0;
    _score = 0;
    dealLevel();
}

void memoryGame::nextLevel() {
    // On the last level the index stays put, so that board is dealt again, while the shown level
    // starts over.
    const bool wasLast = _levelIndex + 1 >= std::ssize(Levels);
    _level = wasLast ? 0 : _level + 1;
    if (!wasLast) ++_levelIndex;
    dealLevel();
}

void memoryGame::dealLevel() {
    // Both lists need an entry for the level, or at() throws. Height stays as it was, so it must
    // give enough rows for the largest level.
    Board.MaxPairs = Levels.at(_levelIndex);
    Board.Width = Widths.at(_levelIndex);
    NewBoard();
}

void memoryGame::finishBoard() {
    // Taken before any new deal, since NewBoard clears the misses.
    const int roundScore = boardScore(Board.MaxPairs, _misses);
    _score += roundScore;

    if (_levelIndex + 1 < std::ssize(Levels)) {
        if (!stageSequence::singleton) return nextLevel();
        stageSequence::singleton->show(this, _level + 1, roundScore);
    } else {
        if (!endScreen::singleton) return resetGame();
        endScreen::singleton->show(_score, this, true, 0);
    }
    // Reached only when a screen was shown. The rules still stand at the end of a won board, so
    // another step would score it again.
    setEnabled(false);
}

void memoryGame::unloadGame() {
    miniGame::unloadGame();
    showBackground(false);
}

void memoryGame::quitGame() {
    miniGame::quitGame();
    unloadCards();
    setActive(false);
}

bool memoryGame::assignPointer(quern::inputPointer2& pointer) {
    follow(pointer);
    return true;
}

void memoryGame::onFrame() {
    miniGame::onFrame();
    step();
}

}  // namespace tovemark
