/*
 * Ties the jigsaw's loading to the activation of its hub scene: switching on draws a random
 * picture, loads it and resets the board, while switching off unloads the images first.
 */
#include "games/puzzle/puzzles/puzzle_game.h"

#include "engine/math/random.h"
#include "quern/render/sprite_quad.h"

namespace tovemark {

void PuzzleGame::describe(engine::TypeBuilder<PuzzleGame>& type) {
    describeJigsaw(type.base<componentExtended>());
}

void PuzzleGame::onWake() {
    componentExtended::onWake();
    initializeEffects(this);
}

void PuzzleGame::setActive(bool active) {
    if (!active) {
        Unload();
        return componentExtended::setActive(false);
    }
    componentExtended::setActive(true);
    _currentLevelIndex = engine::Random::range(0, static_cast<int>(Levels.size()) - 2);
    LoadNext();
    Reset();
}

void PuzzleGame::LoadNext() {
    Jigsaw::LoadNext();
    // Sized afresh to the pieces of each loaded picture; isPlaced reads it with at(), which throws
    // beyond the end.
    PiecesCleared.assign(Pieces.size(), false);
}

bool PuzzleGame::assignPointer(quern::inputPointer2& pointer) {
    pickUp(pointer);
    return true;
}

void PuzzleGame::fillOutline(std::size_t outline, const quern::spriteQuad& holder) {
    Pieces[outline]->renderer()->material()->setMainTexture(holder.renderer()->material()->mainTexture());
    PiecesCleared[outline] = true;
}

}  // namespace tovemark
