/*
 * Drives the car run with taps, and tests the scrolling scenery beneath it on its own. The fixture
 * enters the game and keeps two handles, one to the game for state, points and hits, and one to
 * its shared base for panels, sets, speed and props. Tests of play step frames and let the game
 * move the base. Tests of panels and props call the base's advance methods themselves with a fixed
 * time step, so no frame passes between their checks.
 */
#include <algorithm>
#include <set>

#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/animation.h"
#include "games/arcade/scrolling/car_star_run.h"
#include "games/arcade/scrolling/game_scrolling_base.h"
#include "quern/engine/pools/pool_reference.h"
#include "quern/render/repeating_uv_quad.h"
#include "tests/support/captured_log.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using Kind = Game5Pickup::PickupType;

// The handles are taken once per test and stay in use after a tap on "again", so a replay has to
// reuse the same game object.
class CarRun : public test::PlayTest {
protected:
    void SetUp() override {
        enter("car_run");
        game = engine::Scene::find("car_run")->getComponent<cargame2DstarCollect>();
        base = game->SharedBase;
    }

    engine::Vector2 screenMiddle() const { return engine::Camera::main()->worldToScreen({0, 0, 0}).xy(); }

    // Both jumps count as being in the air. The steering below relies on this to tap once per
    // obstacle and not set off the second jump.
    bool onTheRoad() const { return !game->CarAnim->isPlaying("jump") && !game->CarAnim->isPlaying("jump2"); }

    /// Jumps for what comes in reach, over obstacles and for stars, until `done`.
    bool drive(const std::function<bool()>& done, float seconds = 120) {
        // Read once: the reach is measured from where the car stands when the drive begins.
        const float carX = game->CarTransform->position().x;
        return stepUntil(
            [&] {
                // Asked before the steering, so no tap is made in the frame that ends the drive.
                if (done()) return true;
                // The window opens 180 units ahead and closes at 300. For a car at x -400 that is
                // from -220 to -100, early enough for the jump to be up when the thing arrives.
                const auto near = [&](float x) { return x > carX + 180 && x < carX + 300; };
                const bool obstacle = std::ranges::any_of(
                    game->Obstacles(), [&](const auto& o) { return o && near(o->transform().position().x); });
                // A pickup at y -100 or lower is not worth a jump. The lists may hold empty
                // handles, so these are tested first.
                const bool star = std::ranges::any_of(game->Pickups(), [&](const auto& p) {
                    return p && near(p->transform().position().x) && p->transform().position().y > -100;
                });
                if ((obstacle || star) && onTheRoad()) tap(screenMiddle());
                return false;
            },
            seconds);
    }

    /// The span of the screen that the panels leave uncovered, if any.
    bool panelsCoverTheScreen() const {
        // Sweeps the sorted spans from left to right, with `covered` as the right end of the
        // stretch without a gap. Spans -700 to 0 and 0 to 700 take it from -683 to 0 to 700, which
        // passes. If the second began at 5, that would be a gap and give false. The 0.01 forgives
        // rounding, and with no active panel the answer is false.
        std::vector<std::pair<float, float>> spans;
        for (const auto& panel : base->Backgrounds) {
            if (!panel->active()) continue;
            const float x = panel->transform().position().x;
            spans.emplace_back(x - panel->getWidth() / 2, x + panel->getWidth() / 2);
        }
        std::ranges::sort(spans);
        float covered = -683;
        for (const auto& [from, to] : spans) {
            if (from > covered + 0.01f) return false;
            covered = std::max(covered, to);
        }
        return covered >= 683;
    }

    Handle<cargame2DstarCollect> game;
    Handle<GameScrollingBase> base;
};

TEST_F(CarRun, ATapJumpsAndASecondTapAfterFortyPercentJumpsAgain) {
    ASSERT_EQ(game->State(), cargame2DstarCollect::state::running);
    tap(screenMiddle());
    EXPECT_TRUE(game->CarAnim->isPlaying("jump"));
    const auto jump = game->CarAnim->state("jump");
    // Too early for a second jump, so this tap has to be lost without ending the first one.
    tap(screenMiddle());
    EXPECT_FALSE(game->CarAnim->isPlaying("jump2"));
    ASSERT_TRUE(stepUntil([&] { return jump->normalizedTime() >= 0.4f; }));
    EXPECT_GT(game->CarOffsetTransform->localPosition().y, 150);
    tap(screenMiddle());
    EXPECT_TRUE(game->CarAnim->isPlaying("jump2"));
    // Asks for the driving animation and for neither jump, as more than one animation can play at
    // a time.
    ASSERT_TRUE(stepUntil([&] { return game->CarAnim->isPlaying("drive") && onTheRoad(); }));
    EXPECT_NEAR(game->CarOffsetTransform->localPosition().y, 0, 4);
}

TEST_F(CarRun, AResetWaitsItsDelayFirst) {
    ASSERT_TRUE(stepUntil([&] { return game->State() == cargame2DstarCollect::state::running; }));
    game->Die();
    // The checks fall on both sides of the delay: at 0.3 seconds the game still waits, at 0.6 the
    // intro runs.
    game->Reset(0.5f);
    stepSeconds(0.3f);
    EXPECT_EQ(game->State(), cargame2DstarCollect::state::restart);
    stepSeconds(0.3f);
    EXPECT_EQ(game->State(), cargame2DstarCollect::state::intro);
    EXPECT_FALSE(endScreen::shows());
}

TEST_F(CarRun, TenPointsBringTheFlagAndTheNextSetAndTheSixthHitEndsTheRun) {
    ASSERT_TRUE(drive([&] { return game->State() == cargame2DstarCollect::state::runGoal; }));
    EXPECT_GE(game->Points(), 10);
    EXPECT_TRUE(isActive("goal"));
    ASSERT_TRUE(stepUntil([] { return stageSequence::singleton->isShowing(); }));
    EXPECT_EQ(stageSequence::singleton->Text->text(), "Level 1");
    ASSERT_TRUE(stepUntil([] { return !stageSequence::singleton->isShowing(); }));
    EXPECT_FLOAT_EQ(base->CurrentSpeed(), 440);
    EXPECT_EQ(base->SetIndex(), 1);
    EXPECT_EQ(base->LevelIndex(), 1);
    EXPECT_FALSE(isActive("goal"));
    // Kept for the run without steering that follows, in which hits must not raise the total.
    const int total = game->TotalPoints();

    // Left alone, the car runs into everything in its way.
    ASSERT_TRUE(stepUntil([&] { return game->State() == cargame2DstarCollect::state::restart; }, 120));
    EXPECT_EQ(game->Hits(), 6);
    EXPECT_LE(game->TotalPoints(), total);
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(isActive(fmt::format("life{}", i))) << i;
    play("until again 30");
    EXPECT_EQ(endScreen::singleton->ScoreText->text(), std::to_string(game->TotalPoints()));
    EXPECT_TRUE(isActive("bronze"));

    play("wait 0.5\ntap again\nuntil car\nwait 0.2");
    EXPECT_EQ(game->TotalPoints(), 0);
    EXPECT_EQ(game->Hits(), 0);
    EXPECT_TRUE(isActive("life6"));
    EXPECT_EQ(base->SetIndex(), 1);  // Play again goes on in the set reached.
    play("tap hub_back\nuntil menu\nwait 0.5\ntap hub_back\nuntil doors");
}

TEST_F(CarRun, PickupsComeInTheirOrderAndASuperStarFliesAfterTheFinger) {
    // The count goes on over runs: a run that ends is played again.
    std::vector<Kind> kinds;
    // Pickups are told apart by address, and one that was not there in the last frame is new.
    // Pooled objects come back at the same address, so remembering all that were ever seen would
    // miss their later flights.
    std::set<const void*> before;
    for (int run = 0; run < 5 && kinds.size() < 14; ++run) {
        ASSERT_TRUE(drive(
            [&] {
                std::set<const void*> now;
                for (const auto& pickup : game->Pickups()) {
                    now.insert(pickup.get());
                    if (!before.contains(pickup.get())) kinds.push_back(pickup->Pickup);
                }
                // Has to happen in each frame, also the last one of a run, or old pickups would be
                // counted again.
                before = now;
                return kinds.size() >= 14 || game->State() == cargame2DstarCollect::state::restart;
            },
            300));
        if (kinds.size() < 14) play("until again 30\nwait 0.5\ntap again\nwait 1.5");
    }
    ASSERT_EQ(kinds.size(), 14u);
    for (int n = 1; n <= 14; ++n) {
        // Numbers 5 and 10 are triple stars and 14 is the super star. The super star is asked
        // first, and the remaining eleven are normal.
        EXPECT_EQ(kinds[n - 1], n == 14 ? Kind::Super : n % 5 == 0 ? Kind::Triple : Kind::Normal) << n;
    }

    // Flying, the car follows a finger high up and goes twice as fast.
    ASSERT_TRUE(stepUntil([&] { return game->State() == cargame2DstarCollect::state::running; }, 30));
    game->SuperPower();  // Whether or not the car reached the super star.
    const engine::Vector3 high{0, 300, 0};
    fingerDown(engine::Camera::main()->worldToScreen(high).xy());
    stepSeconds(2);
    // The finger is at 300 and the car settles about 40 units above it.
    EXPECT_NEAR(game->CarTransform->position().y, 340, 10);
    // The amount is for one frame, hence the 60. At a speed of 440, twice the way is about 14.7
    // units.
    EXPECT_NEAR(base->ScrollAmount(), 2 * base->CurrentSpeed() / 60, 0.5f);
    fingerUp();
    // Together with the two seconds of flight this makes 5.1, after which the power has run out
    // and the car is back at its height on the road.
    stepSeconds(3.1f);
    EXPECT_LE(game->SuperPowerTimer(), 0);
    EXPECT_NEAR(game->CarTransform->position().y, -250, 0.01f);
}

TEST_F(CarRun, ThePanelsCoverTheScreenBothWaysAndTheSetsGoRound) {
    // At 900 units a second a frame moves 15, so 400 frames go 6000 units one way, and the second
    // round goes as far back. Panels have to be moved round at both ends.
    for (const float speed : {900.f, -900.f}) {
        for (int frame = 0; frame < 400; ++frame) {
            base->AdvanceX(speed, 1.f / 60);
            ASSERT_TRUE(panelsCoverTheScreen()) << speed << " at " << base->ScrollPos();
        }
    }
    std::vector<std::string> sets;
    for (int level = 0; level < 4; ++level) {
        base->nextLevel();
        sets.push_back(base->CurrentBackgroundSet().Set);
        // The count staying at 4 shows that a new set takes over the panels and does not add to
        // them.
        EXPECT_EQ(base->PanelsInUse(), 4);
    }
    EXPECT_EQ(sets, (std::vector<std::string>{"farm", "seaside", "town", "forest"}));
    // The set index wraps round after the fourth set, while the level goes on counting.
    EXPECT_EQ(base->LevelIndex(), 4);
}

TEST_F(CarRun, PropsComeEveryThreeSecondsOrSoAndNeverTheSameKindTwiceRunning) {
    GamePropSet& props = *base->CurrentPropSet();
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i) {
        const auto prop = props.SpawnRandomProp({0, 0, 0});
        ASSERT_TRUE(prop);
        names.push_back(prop->sceneObject().name());
        // Given back at once, so that 60 draws cannot empty a pool and yield nothing.
        prop->deSpawn();
    }
    // Finds the first two equal neighbours, so reaching the end means that no kind came twice in a
    // row.
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end());
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), props.PropTypes.size());

    base->ClearObjects();
    int spawned = 0;
    for (int frame = 0; frame < 60 * 290; ++frame) {
        // Counts by how much the list grew and then empties it, so that props left standing
        // neither add up nor use up their pools.
        const auto before = base->Objects().size();
        base->AdvanceSpawners(1.f / 60);
        spawned += static_cast<int>(base->Objects().size() - before);
        base->ClearObjects();
    }
    // 290 seconds with about 100 props means one every 2.9 seconds on average.
    EXPECT_NEAR(spawned, 100, 8);
}

TEST_F(CarRun, FullPoolsSkipTheirSpawns) {
    test::CapturedLog log;
    // Every pool of the game and its scenery gives nothing more.
    for (const char* id :
         {"car_star", "car_star_triple", "car_star_super", "car_life_pickup", "car_cone", "car_rock", "car_log",
          "prop_forest_mushroom", "prop_forest_brown_mushroom", "prop_forest_bush", "prop_forest_toadstool"}) {
        quern::poolReference pool(id);
        while (const auto spare = pool.GetObject()) spare->setReserved(true);
    }
    stepSeconds(30);
    EXPECT_TRUE(game->Pickups().empty());
    EXPECT_TRUE(game->Obstacles().empty());
    EXPECT_TRUE(base->Objects().empty());
    // With nothing to hit and nothing to collect, thirty seconds must pass without an end or a
    // goal.
    EXPECT_EQ(game->State(), cargame2DstarCollect::state::running);
}

}  // namespace
}  // namespace tovemark
