#pragma once

#include <array>
#include <string_view>

#include "app/board/course_game.h"

namespace engine {
class AudioListener;
}

namespace tovemark {

class HelicopterGame;
class HeliMovment;

/// The helicopter course: twelve flights picked on the level board, with the lives and stars carried from one to the
/// next. Each flight is a template with a `HelicopterGame` and a `HeliMovment`.
class HeliMenu : public courseGame {
public:
    static constexpr std::array<std::string_view, levelsInCourse> levelTemplates{
        "FlyGame/FlyGame5002",    "FlyGame/FlyGame5002 2",  "FlyGame/FlyGame5002 4",  "FlyGame/FlyGame5002 5",
        "FlyGame/FlyGame5002 6",  "FlyGame/FlyGame5002 8",  "FlyGame/FlyGame5002 9",  "FlyGame/FlyGame5002 7",
        "FlyGame/FlyGame5002 10", "FlyGame/FlyGame5002 11", "FlyGame/FlyGame5002 12", "FlyGame/FlyGame5002 13"};

    static inline Handle<HeliMenu> singleton;

    HeliMenu() : courseGame(GameIDs::Heli) {}

    const Handle<HelicopterGame>& GameInstance() const { return _gameInstance; }

    /// Takes the board over, or drops the level and hands the board back.
    void setActive(bool active) override;
    bool isDownloadable() const override { return true; }
    void initializeGame() override;
    /// Loads the flight of `Level`; the first for any other value. Refused while one is loaded.
    void loadLevel() override;
    void quitLevel() override;
    void quitGame() override;
    void onFadeIn() override;
    using courseGame::nextLevel;

    /// Loads at the press already, so that the flight waits behind the board while the icon pulses.
    void pickLevel(int index) override;
    void beginLevel() override;

    /// The flight has landed, or has no lives left.
    void endLevel(HelicopterGame& level);
    /// Shows the curtain for the level just cleared.
    void nextLevel(int Score);
    /// Ends the run with the medal of the thresholds.
    void end(int Score);

private:
    void onEnable() override;
    void onFrame() override;

    void forgetLevel();

    Handle<HelicopterGame> _gameInstance;
    Handle<HeliMovment> _movement;
};

/// Brings the helicopter course and its board up in a host that loads it as a template, and switches the host's
/// camera and listener off while it runs.
class heligameLauncher : public miniGame {
public:
    static inline Handle<heligameLauncher> singleton;

    static void describe(engine::TypeBuilder<heligameLauncher>& type);

    bool isDownloadable() const override { return false; }
    void initializeGame() override { singleton = this; }
    void loadGame() override {}
    void clearGame() override {}
    void nextLevel() override {}
    void resetGame() override;
    void setActive(bool active) override;
    void startGame() override;
    void continueGame() override;
    void quitGame() override;
    void unloadGame() override;
    /// There is no level of its own.
    void quitLevel() override;
    /// Ends the game with the medal of the thresholds.
    void Win(int score);

    Handle<engine::AudioListener> MainListener;
    Handle<HeliMenu> MenuHandle;
    Handle<GameSelectionScript> GameSelect;

private:
    void switchHostOn(bool on);
};

}  // namespace tovemark
