#pragma once

#include "app/game/mini_game.h"
#include "games/puzzle/rail/rail_core.h"

namespace tovemark {

/// The toy app's rail builder: seven levels from 3 x 3 to 9 x 9, then the end screen with the sum of their scores.
/// A wooden train drives the track from a station to a flag once the child presses "go".
class railBuilderGame : public miniGame, public railCore {
public:
    using State = railState;

    static void describe(engine::TypeBuilder<railBuilderGame>& type);

    railBuilderGame() : railCore(rules) {}

    void initializeGame() override;
    /// The first level, on 3 x 3.
    void resetInternal();
    void resetGame() override;
    void clearGame() override {}
    void quitLevel() override {}
    void setActive(bool active) override;
    void loadGame() override;
    void quitGame() override;
    void continueGame() override;
    void nextLevel() override;

    bool assignPointer(quern::inputPointer2& pointer) override { return pickUp(pointer); }
    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;

    bool registerInputHandler = false;  ///< Takes its fingers from the input manager itself while active.

private:
    static constexpr int lastLevel = 6;
    static constexpr railRules rules{.runsWhenComplete = false,
                                     .digSounds = true,
                                     .hidesRunner = false,
                                     .restsWhileDealing = false,
                                     .ownsTiles = true,
                                     .sizesPieceChildren = false,
                                     .goPlaysGoSound = true,
                                     .positionDraws = 100'001};

    quern::componentExtended& host() override { return *this; }
    void reachedGoal() override;
    void onFrame() override;
    void registerHandler(bool add);
};

}  // namespace tovemark
