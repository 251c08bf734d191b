#pragma once

#include <array>
#include <string_view>

#include "app/board/course_game.h"

namespace tovemark {

/// The maze-ball course: twelve labyrinths, each a template with a ball, its objectives and an exit named "goal".
class LabGame : public courseGame {
public:
    static constexpr std::array<std::string_view, levelsInCourse> levelNamesNew{
        "LabyrinthGame/labyrinth_01_lake",   "LabyrinthGame/labyrinth_02_farm",
        "LabyrinthGame/labyrinth_03_zoo",    "LabyrinthGame/labyrinth_04_construction",
        "LabyrinthGame/labyrinth_05_gasko",  "LabyrinthGame/labyrinth_06_train",
        "LabyrinthGame/labyrinth_07_rondik", "LabyrinthGame/labyrinth_08_sky",
        "LabyrinthGame/labyrinth_09_lumbo",  "LabyrinthGame/labyrinth_10_sea",
        "LabyrinthGame/labyrinth_11_garden", "LabyrinthGame/labyrinth_12_fladder"};

    LabGame() : courseGame(GameIDs::Labyrinth) {}

    /// Takes the board over, or drops the level and hands the board back.
    void setActive(bool active) override;
    /// Loads `Level`, or the first when there is no such level.
    void loadLevel() override;
    /// Plays a level that somebody else has instantiated.
    void initLab(const Handle<engine::SceneObject>& loadedRoot);
    void quitLevel() override;
    void nextLevel() override;
    void onFadeIn() override;
    void OnClick(quern::iGuiClickable&, quern::worldPointer) override {}

    /// The ball has reached the exit.
    void onWin();

    int VisualLevel = 1;  ///< The levels started in this run.

private:
    void linkExit();
    void goToNextLevel();
};

}  // namespace tovemark
