#pragma once

#include "app/game/mini_game.h"
#include "games/puzzle/memory/memory_rules.h"

namespace tovemark {

/// The memory mini-game: ever larger boards, each scored by its misses, and a medal after the last.
class memoryGame : public miniGame, public MemoryRules {
public:
    static inline Handle<memoryGame> singleton;

    static void describe(engine::TypeBuilder<memoryGame>& type);

    /// 100 for each pair, divided by the misses.
    static int boardScore(int pairs, int misses);

    /// With `AutoLoad` it takes its pointers straight from the input manager while it is active.
    void setActive(bool active) override;
    void initializeGame() override;
    void loadGame() override;
    void resetGame() override;
    /// Deals the first level, with no score.
    void resetInternal();
    void nextLevel() override;
    void clearGame() override { showBackground(false); }
    void unloadGame() override;
    void quitLevel() override {}
    void quitGame() override;

    /// The newest finger always takes over.
    bool assignPointer(quern::inputPointer2& pointer) override;
    void onFrame() override;

    Handle<engine::SceneObject> Background;
    std::vector<int> Levels;  ///< The pairs of each level.
    std::vector<int> Widths;  ///< The cards in each of its rows.

private:
    void finishBoard() override;
    void dealLevel();
    void showBackground(bool show);
    void listenToPointers(bool listen);

    int _score = 0;
    int _level = 0;  ///< One less than the transition shows.
    int _levelIndex = 0;
};

}  // namespace tovemark
