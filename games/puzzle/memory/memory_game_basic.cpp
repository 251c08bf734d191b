/*
 * Plays the shared memory rules without levels, dealing a new board of the same size whenever one
 * is finished. Each activation loads the cards first and then deals.
 */
#include "games/puzzle/memory/memory_game_basic.h"

namespace tovemark {

namespace {

constexpr int largeBoardPairs = 9;
constexpr int largeBoardWidth = 6;

}  // namespace

void MemoryGameBasic::describe(engine::TypeBuilder<MemoryGameBasic>& type) {
    describeRules(type.base<componentExtended>().field("SpriteAtlases", &MemoryGameBasic::SpriteAtlases));
}

void MemoryGameBasic::onWake() {
    componentExtended::onWake();
    singleton = this;
    initializeSounds(this);
}

void MemoryGameBasic::setActive(bool active) {
    if (active) {
        LoadGame();
        NewBoard();
    } else {
        QuitGame();
    }
    componentExtended::setActive(active);
}

void MemoryGameBasic::ResetGame() {
    setEnabled(true);
    Items->setActive(true);
    // 9 pairs in rows of 6 need 3 rows. Height is not set here, so a smaller one makes CreateBoard
    // throw.
    Board.MaxPairs = largeBoardPairs;
    Board.Width = largeBoardWidth;
    NewBoard();
}

bool MemoryGameBasic::assignPointer(quern::inputPointer2& pointer) {
    follow(pointer);
    return true;
}

}  // namespace tovemark
