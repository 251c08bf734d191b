#pragma once

#include <array>
#include <string_view>

#include "app/board/course_game.h"
#include "quern/audio/audio_reference.h"

namespace tovemark {

class TopDownGame;

/// The top-down chase: twelve levels on the level board in which the police car follows a thief from a bank, with
/// the lives carried from one level to the next.
class TDGame : public courseGame {
public:
    static constexpr std::array<std::string_view, levelsInCourse> levelTemplates{
        "TopdownCarGame/Level84TopDown 1",      "TopdownCarGame/Level100TopDownWinter",
        "TopdownCarGame/Level115TopDownMount",  "TopdownCarGame/Level130TopDownGarvel",
        "TopdownCarGame/Level157TopDown",       "TopdownCarGame/Level163TopDownMount",
        "TopdownCarGame/Level187TopDownWinter", "TopdownCarGame/Level199TopDownGarvel",
        "TopdownCarGame/Level193TopDownWinter", "TopdownCarGame/Level531TopDown",
        "TopdownCarGame/Level583TopDownGarvel", "TopdownCarGame/Level717TopDownMount"};

    static void describe(engine::TypeBuilder<TDGame>& type);

    TDGame() : courseGame(GameIDs::TopDown) {}

    /// Takes the board over and loads the level picked, or drops the level and hands the board back.
    void setActive(bool active) override;
    void initializeGame() override;
    /// Loads the level of `Level`, the first for any other value; nothing while one is loaded.
    void loadLevel() override;
    void quitLevel() override;
    void quitGame() override;
    void onFadeIn() override;
    void OnClick(quern::iGuiClickable&, quern::worldPointer) override {}

    void pickLevel(int index) override;
    void beginLevel() override {}

    /// The level was won.
    void loadNextLevel();
    void winLevel() { loadNextLevel(); }
    /// The level was lost.
    void ShowEndingAndCLearLevelData();
    /// Shows the level-cleared transition.
    void nextLevelSeq();
    void showMenu(bool show);
    void SpawnEf(engine::Vector3 position);
    void End(int score);
    void PreviousPuzzle() {}

    Handle<engine::SceneObject> menuHandle;
    quern::audioReference ScoreSound{"star"};
    Handle<TopDownGame> gameHandle;

private:
    void onFrame() override;
    Handle<TopDownGame> levelOf(const Handle<engine::SceneObject>& level) const;
};

}  // namespace tovemark
