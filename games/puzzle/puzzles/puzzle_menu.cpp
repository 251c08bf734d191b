/*
 * Runs the jigsaw as a mini-game with a tray of scaled-down pieces. Loading and activation both
 * call LoadNext and then Reset, in that order, because Reset adjusts the materials of the outlines
 * in Pieces. A holder that is no longer active counts as a placed piece, so no separate record is
 * kept here.
 */
#include "games/puzzle/puzzles/puzzle_menu.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/rewards/end_screen.h"
#include "engine/platform/log.h"
#include "quern/render/sprite_quad.h"

namespace tovemark {

namespace {

constexpr float trayScale = 2.4f;
constexpr int levelWithLargePieces = 8;
constexpr float trayScaleOfLargePieces = 3.3f;
constexpr float edgeWidthPerPixel = 0.00001f;  // For outline shaders that draw an edge of their own.

}  // namespace

void PuzzleMenu::describe(engine::TypeBuilder<PuzzleMenu>& type) {
    describeJigsaw(type.base<miniGame>());
}

PuzzleMenu::PuzzleMenu() {
    WinSound = {"win"};
    DropSound = {"found"};
    DropFailSound = {"fail2"};
    SparkleSound = {"pusselklart"};
}

void PuzzleMenu::onWake() {
    miniGame::onWake();
    initializeEffects(this);
}

void PuzzleMenu::onFrame() {
    miniGame::onFrame();
    step();
}

void PuzzleMenu::setActive(bool active) {
    if (!active) {
        Unload();
        return miniGame::setActive(false);
    }
    miniGame::setActive(true);
    LoadNext();
    Reset();
}

void PuzzleMenu::loadGame() {
    miniGame::loadGame();
    LoadNext();
    Reset();
}

void PuzzleMenu::quitGame() {
    engine::logInfo("QUITGAME");
    setEnabled(false);
    setActive(false);
    miniGame::quitGame();
}

void PuzzleMenu::End(int Score) {
    endScreen::singleton->show(Score, this, true, 0);
    setEnabled(false);
}

void PuzzleMenu::LoadNext() {
    engine::logInfo(fmt::format("Loading Level: {}", _currentLevelIndex + 1));
    Jigsaw::LoadNext();
    // A piece's full size is divided by this while it rests in the tray, so 330 pixels become 100
    // at a scale of 3.3.
    PiceHolderScale = _currentLevelIndex == levelWithLargePieces ? trayScaleOfLargePieces : trayScale;
}

void PuzzleMenu::Reset() {
    Jigsaw::Reset();
    for (const auto& outline : Pieces) {
        engine::Material& material = *outline->renderer()->material();
        // The longer side sets both numbers: an outline of 400 by 300 gets 0.004 for W and for H.
        const float edge = std::max(outline->size2().x, outline->size2().y) * edgeWidthPerPixel;
        material.setNumber("W", edge);
        material.setNumber("H", edge);
        if (material.mainTexture()) material.mainTexture()->setWrap(engine::TextureWrap::Clamp);
    }
}

bool PuzzleMenu::assignPointer(quern::inputPointer2& pointer) {
    pickUp(pointer);
    return true;
}

bool PuzzleMenu::isPlaced(std::size_t piece) const {
    return !PieceHolders[piece]->active();
}

engine::Vector2 PuzzleMenu::fullSize(const quern::spriteQuad& quad) const {
    const quern::point2 pixels = quad.sizePixels();
    return {pixels.x, pixels.y};
}

void PuzzleMenu::fillOutline(std::size_t outline, const quern::spriteQuad& holder) {
    // The outline gets a copy, so later changes to the holder's material do not show on it.
    Pieces[outline]->renderer()->setSharedMaterial(holder.renderer()->material()->copy());
}

}  // namespace tovemark
