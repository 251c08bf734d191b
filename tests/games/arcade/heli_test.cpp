#include "app/board/game_selection_script.h"
#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/graphics/text_mesh.h"
#include "engine/storage/preferences.h"
#include "games/arcade/heli/heli_menu.h"
#include "games/arcade/heli/heli_movment.h"
#include "games/arcade/heli/helicopter_game.h"
#include "games/arcade/heli/movment_script.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Preferences;

/// What the course says on its way, and nothing else: the board loads each first flight twice.
bool isKnownWarning(const std::string& warning) {
    return warning.starts_with("GAME OBJECT ALREADY LOADED ") || warning == "DESTROYING GAME OBJ";
}

class Helicopter : public test::PlayTest {
protected:
    static Handle<HeliMenu> course() { return HeliMenu::singleton; }

    /// Keeps the helicopter in the middle of the sky with single taps, as a child would, until `done`.
    bool fly(const std::function<bool()>& done, float seconds) {
        bool down = false;
        const bool finished = stepUntil(
            [&] {
                const auto level = course()->GameInstance();
                if (down) {
                    fingerUp();
                    down = false;
                } else if (level && level->Heli) {
                    const HeliMovment& heli = *level->Heli;
                    if (heli.transform().localPosition().y < bandBottom && heli.DragforceDown <= 0) {
                        fingerDown(pointOf("50%,50%"));
                        down = true;
                    }
                }
                return done();
            },
            seconds);
        if (down) fingerUp();
        return finished;
    }

    static bool levelCleared() { return stageSequence::singleton->isShowing(); }

    static constexpr float bandBottom = 0.95f;
    static constexpr float longestFlight = 180;
};

TEST_F(Helicopter, TwelveFlightsByTapsGiveGoldAndTheBoardComesBack) {
    enter("helicopter");
    ASSERT_TRUE(course());
    for (int level = 1; level < 12; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(fly(levelCleared, longestFlight));
        EXPECT_EQ(stageSequence::singleton->Text->text(), "Level " + std::to_string(level));
        EXPECT_EQ(Preferences::getInt("HeliLevelsOnARow"), level);
        ASSERT_TRUE(stepUntil([] { return !stageSequence::singleton->isShowing(); }));
        EXPECT_EQ(Preferences::getInt("Heli"), level + 1);
        EXPECT_EQ(course()->GameInstance()->Life, 5);
    }
    ASSERT_TRUE(fly([] { return endScreen::shows(); }, longestFlight));
    play("until continue");
    EXPECT_TRUE(isActive("gold"));
    EXPECT_EQ(find<engine::TextMesh>("plate/score")->text(), "11");
    EXPECT_EQ(Preferences::getInt("Heli_FirstTime"), 2);
    EXPECT_EQ(Preferences::getInt("HeliLevelsOnARow"), 0);
    EXPECT_TRUE(GameSelectionScript::singleton->active());

    play("wait .4\ntap continue\nwait 1\ntap back_menu\nuntil game_helicopter\nwait 1.5");
    EXPECT_FALSE(GameSelectionScript::singleton->active());
    play("tap hub_back\nuntil door_movies");
    for (const auto& warning : log.warnings()) EXPECT_TRUE(isKnownWarning(warning)) << warning;
}

}  // namespace
}  // namespace tovemark
