#pragma once

#include "app/game/mini_game.h"
#include "games/puzzle/puzzles/jigsaw.h"

namespace tovemark {

/// The jigsaw as a mini-game. Its pieces are as large as their images, and every load and every activation moves on to
/// the next picture.
class PuzzleMenu : public miniGame, public Jigsaw {
public:
    static void describe(engine::TypeBuilder<PuzzleMenu>& type);

    PuzzleMenu();

    void setActive(bool active) override;
    void loadGame() override;
    void initializeGame() override { setEnabled(true); }
    void quitGame() override;
    void resetGame() override {}
    void clearGame() override {}
    void nextLevel() override {}
    void quitLevel() override {}
    void continueGame() override {}
    /// Stops, and shows the end screen. The game itself never ends.
    void End(int Score);

    void LoadNext() override;
    void Reset() override;

    /// Takes every pointer, whether or not it is on a piece.
    bool assignPointer(quern::inputPointer2& pointer) override;
    /// The hub supplies the back button.
    void OnClick(quern::iGuiClickable&, quern::worldPointer) override {}

    void onWake() override;
    void onFrame() override;

    float PiceHolderScale = 3.5f;  ///< How many times smaller a piece is in the tray; each level sets it.

private:
    std::string outlineImage(const std::string& piece) const override { return "template_" + piece; }
    bool isPlaced(std::size_t piece) const override;
    engine::Vector2 restingSize(const quern::spriteQuad& quad) const override {
        return fullSize(quad) / PiceHolderScale;
    }
    engine::Vector2 fullSize(const quern::spriteQuad& quad) const override;
    void fillOutline(std::size_t outline, const quern::spriteQuad& holder) override;
};

}  // namespace tovemark
