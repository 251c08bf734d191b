#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "games/arcade/moles/wack_amole.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

class Moles : public test::PlayTest {
protected:
    /// Taps every character that comes out, until the level is cleared.
    void clearLevel() {
        for (int frame = 0; frame < 6000 && !stageSequence::singleton->isShowing(); ++frame) {
            for (const auto& enemy : engine::Scene::findComponents<wackAmoleEnemy>()) {
                if (enemy->CanHit()) tap(engine::Camera::main()->worldToScreen(enemy->getCenter3()).xy());
            }
            step();
        }
    }
};

TEST_F(Moles, APerfectLevelLeadsOnAndFiveEscapesEndTheRun) {
    enter("moles");  // Half a second in.
    const auto game = wackAmole::singleton;
    const int holes = game->HolesLeft();
    stepSeconds(1.4f);
    EXPECT_EQ(game->HolesLeft(), holes);
    stepSeconds(1);
    EXPECT_LT(game->HolesLeft(), holes);
    EXPECT_FALSE(isActive("mole(Clone)"));
    play("until mole(Clone) 0.2");

    clearLevel();
    EXPECT_EQ(game->ScoreText->text(), "25/25");
    EXPECT_EQ(stageSequence::singleton->Text->text(), "Level 2");
    play("until layout2\nuntil again 30");
    EXPECT_EQ(endScreen::singleton->ScoreText->text(), "25");
    EXPECT_TRUE(isActive("silver"));

    play("wait 0.5\ntap again\nuntil layout1\nuntil mole(Clone)\ntap hub_back\nuntil menu\nwait 0.5");
    EXPECT_FALSE(isActive("mole(Clone)") || isActive("minus_one(Clone)"));
    play("tap game_moles\nuntil start\nwait 0.3\ntap start\nuntil mole(Clone)\nuntil life5");
    play("tap hub_back\nuntil menu\nwait 0.5\ntap hub_back\nuntil doors");
}

TEST_F(Moles, AFullPoolSkipsTheCharacterAndFreesItsHole) {
    enter("moles");
    const auto game = wackAmole::singleton;
    const int holes = game->HolesLeft();
    while (const auto spare = game->MolePool.GetObject()) spare->setReserved(true);
    stepSeconds(20);
    EXPECT_EQ(game->ScoreText->text(), "0/0");
    EXPECT_GE(game->HolesLeft(), holes - 3);
}

}  // namespace
}  // namespace tovemark
