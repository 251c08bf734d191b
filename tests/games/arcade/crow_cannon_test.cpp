/*
 * Plays the crow cannon by dragging its knob with a simulated finger and following the shot from
 * Aiming through Shooting and Flying to Landed. The fixture enters the course and keeps a handle
 * to the game, from which the tests read knob, velocity, lives and distances. Positions are world
 * coordinates, turned into screen points just before they reach the finger. After a landing the
 * stage sequence covers the course, so a further pull has to wait until it has gone; the fifth
 * landing leads to the end screen instead.
 */
#include <cfenv>

#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "games/arcade/scrolling/crow_canon_game.h"
#include "games/arcade/scrolling/game_scrolling_base.h"
#include "quern/core/mathr.h"
#include "quern/engine/pools/pool_reference.h"
#include "tests/support/captured_log.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using State = crowCanonGame::state;

class CrowCannon : public test::PlayTest {
protected:
    void SetUp() override {
        enter("crow_cannon");
        game = engine::Scene::find("crow_cannon")->getComponent<crowCanonGame>();
    }

    static engine::Vector2 screen(engine::Vector2 world) {
        return engine::Camera::main()->worldToScreen({world.x, world.y, 0}).xy();
    }
    engine::Vector2 knob() const { return game->CanonPuller->position().xy(); }
    engine::Vector2 pivot() const { return game->CanonAim->position().xy(); }

    /// Grabs the knob at an offset, pulls it by `pull` in some steps, and lets go after `ending` there.
    void pullAndRelease(engine::Vector2 grab, engine::Vector2 pull, engine::Vector2 ending = {}) {
        // The start is read once, before the touch, so that the ten moves are measured from one
        // fixed point even when the knob follows the finger.
        const engine::Vector2 from = knob() + grab;
        fingerDown(screen(from));
        step(2);
        // The pull is spread over ten frames: for {-140, -90} the first move lies at {-14, -9}
        // from the start and the last at the full offset.
        for (int i = 1; i <= 10; ++i) {
            fingerMove(screen(from + pull * (static_cast<float>(i) / 10)));
            step();
        }
        // Unlike `pull`, `ending` is a world position and not an offset. Zero stands for no
        // ending, so the world's origin itself cannot be asked for.
        if (ending != engine::Vector2{}) {
            fingerMove(screen(ending));
            step(3);
        }
        fingerUp();
        step(2);
    }

    /// Fires a shot down and back at full power, and waits for its end.
    void fullShot() {
        // An ASSERT that fails in here leaves this helper but not the test that called it, which
        // goes on with its next line.
        pullAndRelease({}, {-140, -90});
        ASSERT_TRUE(stepUntil([&] { return game->State() == State::Landed; }, 60));
    }

    void nextShot() {
        ASSERT_TRUE(stepUntil([] { return !stageSequence::singleton->isShowing(); }));
        ASSERT_EQ(game->State(), State::Aiming);
    }

    Handle<crowCanonGame> game;
};

TEST_F(CrowCannon, TheArrowHintsAfterFourSecondsAndOnlyAStrongPullFires) {
    ASSERT_EQ(game->State(), State::Aiming);
    // Three seconds lie before the hint's four, and the 1.2 that follow bring the wait to 4.2,
    // just past it.
    stepSeconds(3);
    EXPECT_FALSE(isActive("arrow"));
    stepSeconds(1.2f);
    ASSERT_TRUE(isActive("arrow"));
    EXPECT_NEAR(engine::Scene::find("arrow")->transform().position().x, knob().x, 0.01f);

    pullAndRelease({55, 0}, {-100, -40});  // Just beyond reach: nothing moves.
    EXPECT_EQ(game->State(), State::Aiming);
    EXPECT_EQ(game->ShootPower(), 0);

    // A grab at 40 beside the knob takes hold where 55 did not, so the reach ends between the two.
    // The touch puts the arrow away, but a weak pull leaves the power at 0 and costs no life.
    pullAndRelease({40, 0}, {-48, -4});  // Grabbed, but pulled back a little only.
    EXPECT_FALSE(isActive("arrow"));
    EXPECT_EQ(game->State(), State::Aiming);
    EXPECT_EQ(game->ShootPower(), 0);
    EXPECT_EQ(game->LifeLeft(), 5);

    pullAndRelease({}, {-90, -40});
    EXPECT_EQ(game->State(), State::Shooting);
    // The crow flies towards negative x, so speed forward shows as a falling x.
    ASSERT_TRUE(stepUntil([&] { return game->CrowVelocity().x < -20; }, 1));
    EXPECT_EQ(game->LifeLeft(), 4);
    EXPECT_GT(game->CrowVelocity().y, 0);  // Forward and up, for a pull back and down.
    ASSERT_TRUE(stepUntil([&] { return game->State() == State::Flying; }, 3));
}

TEST_F(CrowCannon, AResetWithoutDelayPutsTheCrowBackAtOnce) {
    pullAndRelease({}, {-90, -40});
    ASSERT_TRUE(stepUntil([&] { return game->State() == State::Flying; }, 3));
    // No frame is stepped between the reset and the checks: the state and the five lives have to
    // be back when the call returns.
    game->reset(0);
    EXPECT_EQ(game->State(), State::Aiming);
    EXPECT_EQ(game->LifeLeft(), 5);
}

TEST_F(CrowCannon, AFlapComesEveryTwoSecondsAtMostAndOnlyNearTheGround) {
    pullAndRelease({}, {-140, -130});
    ASSERT_TRUE(stepUntil([&] { return game->State() == State::Flying; }, 3));
    // A tap at a height above the ground, flying level at 1500.
    const auto flapAt = [&](float height) {
        // Height and velocity are set anew before the tap, so that what a flap adds can be read
        // off directly: an x of -1800 means a flap of 300 forward, an x of -1500 means none. The
        // upward part is a little less exact, as the fall goes on during the tap.
        game->CrowRoot->setPosition({game->CrowRoot->position().x, crowCanonGame::FloorY + height, 0});
        game->setCrowVelocity({-1500, 0, 0});
        tap(screen({300, 0}));
        return game->CrowVelocity();
    };
    engine::Vector3 v = flapAt(260);
    EXPECT_NEAR(v.x, -1800, 1);
    EXPECT_GT(v.y, 200);  // 300, less the frames of the tap.
    // Same height, but right after a flap: the two seconds have not passed, and they have not
    // after another 1.5 either.
    EXPECT_NEAR(flapAt(260).x, -1500, 1);
    stepSeconds(1.5f);
    EXPECT_NEAR(flapAt(260).x, -1500, 1);
    stepSeconds(0.5f);
    // By now the wait is over, so height alone decides: 710 is too high and 690 is low enough. The
    // flap at 690 also shows that the refused taps before it did not start the wait again.
    EXPECT_NEAR(flapAt(710).x, -1500, 1);
    EXPECT_NEAR(flapAt(690).x, -1800, 1);
}

TEST_F(CrowCannon, EachTrampolineThrowsTheCrowOnce) {
    pullAndRelease({}, {-140, -20});  // Flat and fast, over the first trampoline.
    // The list may still be empty while the crow is on its way, and front() must not be called on
    // an empty one, so that test comes first.
    ASSERT_TRUE(stepUntil([&] { return !game->Trampolines().empty() && game->Trampolines().front()->Bounced(); }, 5));
    EXPECT_LE(game->CrowVelocity().x, -400);
    EXPECT_GE(game->CrowVelocity().y, 1000);

    ASSERT_TRUE(stepUntil([&] { return game->State() == State::Flying; }, 3));
    const engine::Bounds box = game->Trampolines().front()->getBounds3();
    // The crow is put just above the trampoline that has already thrown it, and falling. Another
    // throw would turn y upwards, whereas a y below -200 after the step means that it simply fell
    // on.
    game->CrowRoot->setPosition({box.center.x, box.max().y + 10, 0});
    game->setCrowVelocity({-30, -200, 0});
    step();
    EXPECT_LT(game->CrowVelocity().y, -200);  // Not thrown again.
}

TEST_F(CrowCannon, EveryShotShowsItsDistanceAndFiveEndTheRunWithTheirMean) {
    std::vector<int> distances;
    for (int shot = 1; shot <= 5; ++shot) {
        fullShot();
        distances.push_back(quern::mathr::ceilInt(game->DistanceTraveled()));
        // The list grows from 1 to 4 and is empty again after the fifth shot, which is what 5 % 5
        // gives. That is why the test keeps its own copy of the distances.
        ASSERT_EQ(game->Distances().size(), static_cast<std::size_t>(shot % 5)) << shot;
        if (shot < 5) {
            ASSERT_TRUE(stageSequence::singleton->isShowing());
            EXPECT_EQ(stageSequence::singleton->Text->text(),
                      fmt::format("Level {}\nScore {}", shot, distances.back()));
            nextShot();
            EXPECT_EQ(game->DistanceText->text(), "0");
        }
    }
    play("until again 30");
    // The sum is a float so that the division keeps its fraction for the rounding up: 56 over five
    // shots is 11.2 and scores 12, where whole numbers would give 11.
    const float sum = static_cast<float>(std::accumulate(distances.begin(), distances.end(), 0));
    EXPECT_EQ(game->RunScore(), static_cast<int>(std::ceil(sum / 5)));
    EXPECT_EQ(endScreen::singleton->ScoreText->text(), std::to_string(game->RunScore()));
    EXPECT_TRUE(isActive("silver"));  // Full pulls, but not aimed.
    play("wait 0.5\ntap again\nuntil knob\nwait 0.2");
    EXPECT_EQ(game->LifeLeft(), 5);
    EXPECT_EQ(game->State(), State::Aiming);
    play("tap hub_back\nuntil menu\nwait 0.5\ntap hub_back\nuntil doors");
}

TEST_F(CrowCannon, ThePlateNeverStandsEmptyThroughTheWipeToTheNextShot) {
    fullShot();
    // The number must differ from "0" here, or the "0" at the end would not show that it was set
    // back.
    ASSERT_NE(game->DistanceText->text(), "0");
    ASSERT_TRUE(stageSequence::singleton->isShowing());
    // Remembers whether the number was hidden in some frame. Without it the comparison in the loop
    // would also hold if plate and number simply stood there the whole time.
    bool hidden = false;
    while (stageSequence::singleton->isShowing()) {
        const bool number = game->DistanceText->sceneObject().activeInHierarchy();
        ASSERT_EQ(isActive("distance/plate"), number) << "the plate stands without its number";
        hidden = hidden || !number;
        step();
    }
    // The game waits for the next shot with its number hidden, and shows both again for it.
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(isActive("distance/plate"));
    EXPECT_EQ(game->DistanceText->text(), "0");
}

TEST_F(CrowCannon, ShotsStraightUpOrDownScoreNothing) {
    // The first part of the drag takes the knob back far enough for a shot, and the ending, 200
    // below the pivot, turns the aim upright before the finger lifts.
    for (int shot = 1; shot <= 5; ++shot) {
        // Pulled back, then led round to straight below the pivot.
        pullAndRelease({}, {-120, 0}, pivot() + engine::Vector2{0, -200});
        ASSERT_TRUE(stepUntil([&] { return game->State() == State::Landed; }, 10)) << shot;
        if (shot < 5) nextShot();
    }
    EXPECT_TRUE(game->Distances().empty());
    EXPECT_EQ(game->RunScore(), 0);
    // Rounding would hide a mean of no distances; the division itself must not happen.
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(crowCanonGame::runScoreOf({}), 0);
    // Dividing zero by zero raises FE_INVALID. The flags stay set until cleared, so clearing them
    // just before the call makes this one speak for that call alone.
    EXPECT_FALSE(std::fetestexcept(FE_INVALID));
    // The mean is taken over the distances given and not over five: 7 / 2 is 3.5, rounded up to 4.
    EXPECT_EQ(crowCanonGame::runScoreOf({3, 4}), 4);
    play("until again 30");
    EXPECT_EQ(endScreen::singleton->ScoreText->text(), "0");
    EXPECT_TRUE(isActive("bronze"));
}

TEST_F(CrowCannon, FullPoolsSkipTheirSpawns) {
    test::CapturedLog log;
    // Reserving what the pool hands out keeps it from being handed out again, so the loop ends
    // when nothing is left to get. The shot then has to fly, land and be counted without these
    // things on its way.
    for (const char* id : {"trampoline", "crow_cactus", "crow_hay"}) {
        quern::poolReference pool(id);
        while (const auto spare = pool.GetObject()) spare->setReserved(true);
    }
    fullShot();
    ASSERT_EQ(game->Distances().size(), 1u);
    EXPECT_GT(game->Distances().back(), 1);
}

}  // namespace
}  // namespace tovemark
