/*
 * Plays the mole game by taps and waits, and checks score, lives, holes and layouts. The tests
 * share the game's singletons: the stage screen's showing state tells them that a level is
 * cleared, and they wait for it to go before playing on. Some shrink the level to one character or
 * drain the pool to reach a case quickly.
 */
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
        // The limit of 6000 frames keeps a level that can't be cleared from hanging the test; the
        // caller's checks fail instead.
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
    // About 1.9 s in, no hole is taken yet. A second later one is, though its character isn't out:
    // the hole is claimed first.
    stepSeconds(1.4f);
    EXPECT_EQ(game->HolesLeft(), holes);
    stepSeconds(1);
    EXPECT_LT(game->HolesLeft(), holes);
    EXPECT_FALSE(isActive("mole(Clone)"));
    play("until mole(Clone) 0.2");

    clearLevel();
    EXPECT_EQ(game->ScoreText->text(), "25/25");
    EXPECT_EQ(stageSequence::singleton->Text->text(), "Level 2");
    // Nobody taps on layout2, so escapes end the run and the score stays at the 25 hits of the
    // first level.
    play("until layout2\nuntil again 30");
    EXPECT_EQ(endScreen::singleton->ScoreText->text(), "25");
    EXPECT_TRUE(isActive("silver"));

    play("wait 0.5\ntap again\nuntil layout1\nuntil mole(Clone)\ntap hub_back\nuntil menu\nwait 0.5");
    EXPECT_FALSE(isActive("mole(Clone)") || isActive("minus_one(Clone)"));
    play("tap game_moles\nuntil start\nwait 0.3\ntap start\nuntil mole(Clone)\nuntil life5");
    play("tap hub_back\nuntil menu\nwait 0.5\ntap hub_back\nuntil doors");
}

TEST_F(Moles, ATapReaches30BeyondACharacterAndHitsItOnce) {
    enter("moles");
    const auto game = wackAmole::singleton;
    game->EnemiesPerLevel = 1;
    play("until mole(Clone)");
    const engine::Bounds bounds = find<wackAmoleEnemy>("mole(Clone)")->getBounds3();
    const auto tapAbove = [&](float gap) {
        // The gap is added to the top edge in world units before the conversion to screen, so 32
        // and 28 bracket the reach of 30, and -150 aims below the top.
        tap(engine::Camera::main()->worldToScreen({bounds.center.x, bounds.max().y + gap, 0}).xy());
        return game->ScoreText->text();
    };
    EXPECT_EQ(tapAbove(32), "0/1");
    EXPECT_EQ(tapAbove(28), "1/1");
    // A second hit on the same character must not raise the score.
    EXPECT_EQ(tapAbove(-150), "1/1");
}

TEST_F(Moles, TheLayoutsGoRoundWhileTheLevelsCountOn) {
    enter("moles");
    wackAmole::singleton->EnemiesPerLevel = 1;
    for (const char* layout : {"layout2", "layout3", "layout4", "layout2"}) {
        clearLevel();
        // While the stage screen still shows, clearLevel() would return at once without playing.
        ASSERT_TRUE(stepUntil([] { return !stageSequence::singleton->isShowing(); }));
        EXPECT_TRUE(isActive(layout));
    }
    EXPECT_EQ(stageSequence::singleton->Text->text(), "Level 5");
    EXPECT_FALSE(isActive("layout1") || isActive("layout3") || isActive("layout4"));

    play("until mole(Clone)\nwait 1.7");  // Half a second to come out, and 1.33 s of taunting.
    EXPECT_TRUE(isActive("life5"));
    // 1.7 + 0.25 = 1.95 s, just past the 1.83 s at which the character escapes.
    play("wait 0.25");
    EXPECT_FALSE(isActive("life5"));
    EXPECT_TRUE(isActive("minus_one(Clone)"));
}

TEST_F(Moles, AFullPoolSkipsTheCharacterAndFreesItsHole) {
    enter("moles");
    const auto game = wackAmole::singleton;
    // Objects are taken and reserved until the pool returns none, so no character can come out.
    const int holes = game->HolesLeft();
    while (const auto spare = game->MolePool.GetObject()) spare->setReserved(true);
    stepSeconds(20);
    EXPECT_EQ(game->ScoreText->text(), "0/0");
    // A few holes may be claimed at this moment; if skipped characters kept theirs, the number
    // would go on falling over the 20 seconds.
    EXPECT_GE(game->HolesLeft(), holes - 3);
}

}  // namespace
}  // namespace tovemark
