#pragma once

#include <string>
#include <vector>

#include "app/board/course_rules.h"
#include "app/game/mini_game.h"

namespace tovemark {

class GameSelectionScript;

/// A game of twelve levels that are picked on the level board: what the board asks of it, and the steps that all
/// such games share. docs/adding-a-game.md tells how they fit together. Without a board the levels still run.
class courseGame : public miniGame {
public:
    static constexpr int fullLife = 5;

    static void describe(engine::TypeBuilder<courseGame>& type);

    const courseRules& rules() const { return _rules; }
    /// `GameScript`, which is the scene's board when none is set.
    Handle<GameSelectionScript> board();
    /// Shows the board with this game's levels. The movie app does so in place of starting the game.
    void openBoard();

    /// An open icon was pressed; the first has index 0. Sets `Level`.
    virtual void pickLevel(int index) { Level = index + _rules.firstLevel; }
    /// The icon has pulsed, and the board is about to hide.
    virtual void beginLevel() { loadLevel(); }

    /// Reads the unlocked-level count and the row.
    void initializeGame() override;
    void loadGame() override {}
    void resetGame() override {}
    void clearGame() override {}
    void nextLevel() override {}
    void continueGame() override {}
    /// The end screen's button leads back to the board.
    void startGame() override;
    /// Closes the board.
    void quitGame() override;
    bool isInMenu() const override { return !GameObj; }
    bool useCustomBackButton() const override { return CustomBackButton || GameScript; }

    /// Activates the object after that time, also when the end screen has deactivated the game meanwhile.
    void SetMenuActive(const Handle<engine::SceneObject>& object, float seconds);

    std::vector<std::string> LevelIcons;  ///< Picture paths; the board names each icon after its picture.
    std::string BoardBackground;          ///< A picture path.
    Handle<GameSelectionScript> GameScript;
    Handle<engine::SceneObject> GameObj;  ///< The loaded level.
    int Level = 1;
    int LevelsCLeared = 1;  ///< The unlocked-level count as last read.
    int LevelsOnARow = 0;
    int Score = 0;
    int Life = fullLife;

protected:
    explicit courseGame(GameIDs id) : _rules(courseRules::of(id)) {}

    /// `Level`, counted from 1.
    int levelNumber() const { return Level - _rules.firstLevel + 1; }
    bool isBoardShown() const;
    /// Makes the board this game's child, and refreshes its icons.
    void takeBoardOver();

    /// Copies a level template into `GameObj` and the board's `GameRef`.
    void instantiateLevel(std::string_view path);
    /// Forgets the level at once, and destroys it after that time.
    void dropLevel(float seconds = 0);

    void readCount();
    /// Opens the level that `Level` stands at, if it is locked.
    void unlockLevel();
    void readRow();
    /// Sets and stores the row.
    void setRow(int row);

    /// Raises `Level` and the row. True when that was the twelfth.
    bool countClearedLevel();
    /// Runs the transition for the level before `Level`, which is dropped behind it.
    void showLevelCleared();
    /// Gives the medal for `result`, a row or a score, and starts the board's return. Like the next, it does nothing
    /// and answers false while the end screen shows.
    bool finishCourse(int result);
    /// Ends a run that was lost, with the medal of the game's thresholds.
    bool loseCourse();

private:
    void storeCount(int count);
    void showFinalReward(int result, bool neverCompleted);

    const courseRules& _rules;
};

}  // namespace tovemark
