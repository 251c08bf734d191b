/*
 * Plays the fire fighting course by holding a finger on burning windows, and checks how houses are
 * saved and runs are lost. The tests follow the game from Intro, while the truck drives in,
 * through Running to Outro. Touches count from Running on, so the helpers and most tests wait for
 * that state before they press. Time is counted in frames at 60 a second, which lets the tests
 * measure the gaps between fires.
 */
#include <cmath>

#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/animation.h"
#include "games/arcade/fire/firefight_game.h"
#include "quern/render/sprite_animated.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using State = firefightGame::state;

class FireFighting : public test::PlayTest {
protected:
    Handle<firefightGame> game() { return find<firefightGame>("fire_fighting"); }

    // Gives the first burning fire in the order in which the scene lists them, or null when none
    // burns; callers have to expect null between two fires.
    static Handle<Fire> firstFire() {
        for (const auto& fire : engine::Scene::findComponents<Fire>()) {
            if (fire->active()) return fire;
        }
        return nullptr;
    }

    static engine::Vector2 onScreen(engine::Vector3 world) { return engine::Camera::main()->worldToScreen(world).xy(); }

    /// Holds a finger on the oldest fire until the house is saved, or the run is over.
    void saveHouse() {
        bool down = false;
        // The frame count is a limit of 60 seconds, so a house that cannot be saved ends the loop
        // and leaves the failure to the caller's checks.
        for (int frame = 0; frame < 60 * 60 && game()->currentState() != State::Outro && !endScreen::shows(); ++frame) {
            const auto fire = firstFire();
            if (fire && game()->currentState() == State::Running) {
                // A finger that is already down is moved to the next fire and not pressed again,
                // so one touch can serve several fires. It lifts when nothing burns or the game is
                // not Running.
                down ? fingerMove(onScreen(fire->position3())) : fingerDown(onScreen(fire->position3()));
                down = true;
            } else if (down) {
                fingerUp();
                down = false;
            }
            step();
        }
        // The loop can end right after a frame with the finger down; lifting it here lets the next
        // touch begin as a new one.
        if (down) fingerUp();
    }

    /// Seconds until the state changes from the one it is in.
    float secondsUntil(const std::function<bool()>& done) {
        // Asks before the first step, so what already holds takes 0 seconds, and 108 frames make
        // 1.8. If it does not come the result is 30, which lies far outside the ranges the tests
        // expect.
        int frames = 0;
        while (!done() && frames < 60 * 30) {
            step();
            ++frames;
        }
        return static_cast<float>(frames) / 60;
    }
};

TEST_F(FireFighting, TenFiresOutSaveAHouseAndFiveBurningEndTheRun) {
    enter("fire_fighting");
    const auto fire = game();
    EXPECT_TRUE(fire->Firetruck->Animator->isPlaying("Take 001"));  // Driving in.
    ASSERT_TRUE(stepUntil([&] { return fire->currentState() == State::Running; }));
    EXPECT_FALSE(fire->Firetruck->Animator->isPlaying("Take 001"));
    EXPECT_NEAR(fire->Firetruck->position3().x, fire->StartXTarget, 10);
    // The count starts in the frame in which the game became Running. The tolerance of 0.05 is
    // three frames.
    EXPECT_NEAR(secondsUntil([&] { return fire->burning() > 0; }), 1.8f, 0.05f);

    saveHouse();
    EXPECT_EQ(fire->score(), 10);
    EXPECT_EQ(fire->ScoreText->text(), "10");
    ASSERT_TRUE(stepUntil([] { return stageSequence::singleton->isShowing(); }));
    EXPECT_LT(fire->Firetruck->position3().x, -990);
    EXPECT_EQ(stageSequence::singleton->Text->text(), "Level 2");

    ASSERT_TRUE(stepUntil([&] { return fire->currentState() == State::Running; }, 20));
    // The second house starts burning sooner, after 1.6 seconds. The 1.8 that follow are counted
    // from that first fire and not from the start of the house.
    EXPECT_NEAR(secondsUntil([&] { return fire->burning() > 0; }), 1.6f, 0.05f);
    EXPECT_NEAR(secondsUntil([&] { return fire->burning() > 1; }), 1.8f, 0.05f);
    // Nobody hoses this house, so its fires add up until MaxFires ends the run. The score stays at
    // the 10 from the first house.
    ASSERT_TRUE(stepUntil([] { return endScreen::shows(); }, 10));
    EXPECT_EQ(fire->burning(), firefightGame::MaxFires);
    play("until again 10");
    EXPECT_EQ(endScreen::singleton->ScoreText->text(), "10");
    EXPECT_TRUE(isActive("bronze"));

    play("wait 0.5\ntap again\nuntil truck\nwait 0.5");
    EXPECT_EQ(fire->score(), 0);
    EXPECT_EQ(fire->CurrentLevelIndex(), 0);
    play("tap hub_back\nuntil menu\nwait 0.5\ntap hub_back\nuntil doors");
}

TEST_F(FireFighting, AFireHosedBrieflyRegrowsAndOneHeldDownGoesOut) {
    enter("fire_fighting");
    const auto fire = game();
    ASSERT_TRUE(stepUntil([&] { return fire->burning() > 0; }));
    const auto flame = firstFire();
    fingerDown(onScreen(flame->position3()));
    // The finger lifts while the flame is weakened but still burning, since a fire that is out
    // could not grow back.
    ASSERT_TRUE(stepUntil([&] { return fire->Firetruck->Hosing() && flame->strength() < 0.8f; }));
    fingerUp();
    ASSERT_TRUE(stepUntil([&] { return flame->strength() >= 1; }, 2));
    EXPECT_FALSE(fire->Firetruck->Hosing());

    fingerDown(onScreen(flame->position3()));
    ASSERT_TRUE(stepUntil([&] { return fire->score() == 1; }, 6));
    fingerUp();
    EXPECT_FALSE(flame->active());
    EXPECT_TRUE(isActive("put_out(Clone)"));
}

TEST_F(FireFighting, ATouchFromBeforeTheTruckStoppedDoesNotAim) {
    enter("fire_fighting");
    const auto fire = game();
    ASSERT_EQ(fire->currentState(), State::Intro);
    // The finger goes down during the Intro and stays down into Running. The beam must stay off
    // for the whole second that follows, as aiming takes a touch that begins after the truck has
    // stopped.
    fingerDown(onScreen({0, 100, 0}));
    ASSERT_TRUE(stepUntil([&] { return fire->currentState() == State::Running; }));
    stepSeconds(1);
    EXPECT_FALSE(fire->Firetruck->WaterBeam->active());
    fingerUp();
}

TEST_F(FireFighting, AimingAtTheHoseItselfTurnsAndDrivesNothing) {
    enter("fire_fighting");
    const auto truck = game()->Firetruck;
    ASSERT_TRUE(stepUntil([&] { return game()->currentState() == State::Running; }));
    const engine::Quaternion before = truck->Hose->localRotation();
    const float x = truck->position3().x;
    // The hose's own position leaves a direction of length zero, which has no angle, and dividing
    // by that length would give NaN. The aim at a point 200 to the left and 200 up then shows that
    // the hose does turn for a real target.
    truck->Aim(truck->Hose->position());
    const engine::Quaternion after = truck->Hose->localRotation();
    EXPECT_FALSE(std::isnan(after.x) || std::isnan(after.w));
    EXPECT_EQ(after, before);
    EXPECT_EQ(truck->position3().x, x);
    truck->Aim(truck->Hose->position() + engine::Vector3{-200, 200, 0});
    EXPECT_NE(truck->Hose->localRotation(), before);
}

TEST_F(FireFighting, EveryHouseHasSixToEightWindowsBelowTheHosesReach) {
    // The window size has to be set before the course is entered, since the heights are read from
    // the scene as it is laid out then.
    restart(1366, 768);  // Where the houses are largest.
    enter("fire_fighting");
    const auto fire = game();
    ASSERT_EQ(fire->Levels.size(), 5u);
    EXPECT_EQ(fire->LevelOrder, (std::vector<int>{0, 1, 2, 3, 4}));
    // The limit is the hose's height mirrored about zero: a hose at -300 may have windows up to
    // just below 300.
    const float highest = -fire->Firetruck->Hose->position().y;
    for (const Game4Level& house : fire->Levels) {
        ASSERT_EQ(fire->LevelsRoot->localScale().x, 1);
        EXPECT_GE(house.WindowPositions.size(), 6u) << house.BgPath;
        EXPECT_LE(house.WindowPositions.size(), 8u) << house.BgPath;
        for (const auto& window : house.WindowPositions) EXPECT_LT(window->position().y, highest) << house.BgPath;
    }
}

TEST_F(FireFighting, AFullPoolSkipsTheFire) {
    enter("fire_fighting");
    // The pool is emptied during the Intro, before a first fire can take anything from it.
    const auto fire = game();
    while (const auto spare = fire->FirePool.GetObject()) spare->setReserved(true);
    ASSERT_TRUE(stepUntil([&] { return fire->currentState() == State::Running; }));
    // Eight seconds go well past the 1.8 after which the first fire is due. A fire that finds no
    // object must not count as burning, or the skipped ones would add up and end the run.
    stepSeconds(8);
    EXPECT_EQ(fire->burning(), 0);
    EXPECT_FALSE(endScreen::shows());
}

}  // namespace
}  // namespace tovemark
