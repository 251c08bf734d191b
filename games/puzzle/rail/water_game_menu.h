#pragma once

#include "app/board/course_game.h"
#include "games/puzzle/rail/rail_core.h"

namespace tovemark {

/// The movie app's rail game: twelve levels on the level board, on grids from 3 x 3 to 9 x 9. Water runs through the
/// pipes that the child lays, from a tap to a fire.
class WaterGameMenu : public courseGame, public railCore {
public:
    using State = railState;

    static void describe(engine::TypeBuilder<WaterGameMenu>& type);

    WaterGameMenu();

    void initializeGame() override;
    /// Loads the pictures, and starts the total afresh.
    void loadGame() override;
    void quitGame() override;
    void clearGame() override;
    void quitLevel() override;
    void setActive(bool active) override;
    /// A new 3 x 3 grid and tray, while the play field shows.
    void resetGame() override;
    /// Lays the grid of `_level`.
    void SetGridSize();
    /// Starts a level without the board.
    void setLevel(int index) override;
    void nextLevel() override;
    void continueGame() override;
    bool isInMenu() const override;

    void pickLevel(int index) override;
    void beginLevel() override;

    bool assignPointer(quern::inputPointer2& pointer) override { return pickUp(pointer); }
    /// "go" and "reset"; there is no "back" of its own.
    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;

    Handle<engine::SceneObject> GameTranform;  ///< The play field.
    Handle<engine::AudioSource> WaterSound;
    Handle<engine::SceneObject> menuHandle;  ///< The level board's object.

private:
    static constexpr railRules rules{.runsWhenComplete = true,
                                     .digSounds = false,
                                     .hidesRunner = true,
                                     .restsWhileDealing = true,
                                     .ownsTiles = false,
                                     .sizesPieceChildren = true,
                                     .goPlaysGoSound = false,
                                     .positionDraws = 10'000'001};

    quern::componentExtended& host() override { return *this; }
    void reachedGoal() override;
    engine::Routine ReachedGoal();

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    bool fieldShown() const;
    void showField(bool show);
    void stopWater();

    bool _hasStep2 = true;
};

}  // namespace tovemark
