#pragma once

#include <array>
#include <string_view>

#include "app/board/course_game.h"

namespace tovemark {

class TruckScript;

/// The snake truck's course: twelve levels on the level board, each a template with a truck, its carts and walls.
class SnakeLaddersMenu : public courseGame {
public:
    static constexpr std::array<std::string_view, levelsInCourse> levelNames{
        "Prefab/Snake1.1", "Prefab/Snake1.2", "Prefab/Snake1.3", "Prefab/Snake1.4",
        "Prefab/Snake2.1", "Prefab/Snake2.2", "Prefab/Snake2.3", "Prefab/Snake2.4",
        "Prefab/Snake3.1", "Prefab/Snake3.2", "Prefab/Snake3.3", "Prefab/Snake3.4"};
    static constexpr std::string_view clearedKey = "SnakeLevelCleared";

    SnakeLaddersMenu() : courseGame(GameIDs::SnakeLadders) {}

    static void describe(engine::TypeBuilder<SnakeLaddersMenu>& type) { type.base<courseGame>(); }

    /// Takes the board over, or drops the level and hands the board back.
    void setActive(bool active) override;
    /// Creates the template of `Level`; a level outside the course plays the last, and `Level` becomes 1.
    void loadLevel() override;
    void quitLevel() override;
    /// The transition covers the screen: the next level takes the old one's place.
    void nextLevel() override;
    void onFadeIn() override;
    void OnClick(quern::iGuiClickable&, quern::worldPointer) override {}

    /// The truck of the running level, or none.
    Handle<TruckScript> truck() const;

private:
    void onFrame() override;
    void levelWon();
    void levelLost();
    void showNextLevel();

    Handle<engine::SceneObject> _nextLevel;  ///< Made, and waiting for the cover.
    Handle<engine::SceneObject> _oldLevel;   ///< Won, and shown until the cover is in.
    bool _counted = false;                   ///< The running level's win has been counted.
};

}  // namespace tovemark
