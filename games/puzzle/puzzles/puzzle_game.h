#pragma once

#include "app/game/game.h"
#include "games/puzzle/puzzles/jigsaw.h"
#include "quern/engine/component_extended.h"

namespace tovemark {

/// The jigsaw that lies in a hub's own scene, and plays for as long as it is active.
class PuzzleGame : public quern::componentExtended, public iHostedGame, public quern::iPointerHandler2, public Jigsaw {
public:
    static void describe(engine::TypeBuilder<PuzzleGame>& type);

    /// Starts at a random picture, or frees the images.
    void setActive(bool active) override;
    void LoadNext() override;

    bool canReceivePointers() const override { return active(); }
    /// Takes every pointer, whether or not it is on a piece.
    bool assignPointer(quern::inputPointer2& pointer) override;
    void releasePointer(quern::inputPointer2&) override {}

    void onWake() override;
    void onFrame() override { step(); }

    std::vector<bool> PiecesCleared;  ///< For each outline, whether its piece is placed.

private:
    std::string outlineImage(const std::string& piece) const override { return piece + "_outline"; }
    bool isPlaced(std::size_t piece) const override { return PiecesCleared.at(piece); }
    void fillOutline(std::size_t outline, const quern::spriteQuad& holder) override;
};

}  // namespace tovemark
