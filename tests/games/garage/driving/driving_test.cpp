/*
 * Plays the driving game through its touch controls, tilt and keys, and checks what follows on the
 * road, in the cockpit and in the score. The fixture enters the game afresh for its tests and
 * keeps handles to the game and its cockpit, while the level and its road are looked up at each
 * use, since a drive that ends takes its level with it. Time passes as a test steps frames, so the
 * usual order is to put a finger down, step, and then read the result. Helpers turn wheel angles
 * and rod positions into screen points for the fingers.
 */
#include <cmath>

#include "engine/graphics/text_mesh.h"
#include "engine/input/input_feed.h"
#include "games/garage/driving/driving_game.h"
#include "games/garage/driving/driving_ui.h"
#include "games/garage/driving/lever.h"
#include "games/garage/driving/road_actors.h"
#include "games/garage/driving/windscreen_dirt.h"
#include "games/garage/garage_screen.h"
#include "quern/tweening/ease_animator2.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Handle;
using engine::Scene;
using engine::Vector2;
using engine::Vector3;

constexpr float frame = 1.f / 60;

class Driving : public test::PlayTest {
protected:
    void SetUp() override {
        enter("driving");
        game = DrivingGame::Instance;
        ui = game->Ui;
    }

    CylinderWorld& road() { return *game->CurrentLevel()->Road; }
    float cameraX() { return game->CameraTransform->position().x; }
    // Folds the angle into -180 to 180, so a wheel turned a quarter clockwise reads as -90 and not
    // as 270.
    float wheelAngle() { return std::remainder(ui->SteeringWheel->eulerAngles().z, 360.f); }
    Vector2 onScreen(Vector2 world) { return ui->UiCamera->worldToScreen(world).xy(); }
    template <class T>
    static int count() {
        return static_cast<int>(Scene::findComponents<T>().size());
    }

    /// A point on the wheel's rim, clockwise from its top.
    Vector2 rim(float degrees) {
        const float radians = degrees * engine::pi / 180;
        // Sine goes to x and cosine to y, so 0 degrees is the top of the wheel and 90 its right
        // side. The 220 is a distance in the world, applied before the conversion to screen
        // points.
        return onScreen(ui->SteeringWheel->position().xy() + Vector2{std::sin(radians), std::cos(radians)} * 220);
    }

    void turnWheel(float from, float to) {
        fingerDown(rim(from));
        // The turn is cut into 30 equal parts, the first move staying at the start. Even a turn of
        // -470 degrees then advances by less than 16 a frame, so the way round is never in doubt.
        for (int i = 0; i <= 30; ++i) {
            step();
            fingerMove(rim(from + (to - from) * static_cast<float>(i) / 30));
        }
        step();
        fingerUp();
        step(2);
    }

    void pull(const lever& rod, float up) {
        // The offset is added in the world and then converted, so a negative value pulls the rod
        // down.
        drag(onScreen(rod.DragHandlePosition()), onScreen(rod.DragHandlePosition() + Vector2{0, up}));
        step(2);
    }

    /// Keeps further obstacles and birds away.
    void clearTheRoad() {
        game->CurrentLevel()->PuddleSpawnInterval = engine::infinity;
        game->CurrentLevel()->SpawnsBirds = false;
    }

    /// Lets a dropping fall on the windscreen.
    void dropDirt() { quern::poolReference("BirdShit").spawn(Vector3{cameraX(), 0, 0}); }

    /// Holds the wheel, and steers for the nearest star until the last is caught.
    void driveToTheWin() {
        float finger = 0;
        fingerDown(rim(finger));
        const bool won = stepUntil(
            [&] {
                // With no star ahead this stays at the camera's own x, which makes the correction
                // below zero and holds the wheel still.
                Vector3 next{cameraX(), 0, engine::infinity};
                for (const auto& star : Scene::findComponents<StarPickup>()) {
                    if (star->position3().z > -10 && star->position3().z < next.z) next = star->position3();
                }
                // The finger turns in proportion to how far the star is off the camera's line: 0.1
                // gives 2 degrees, and from 0.25 on the step stays at 5.
                finger += std::clamp((next.x - cameraX()) * 20, -5.f, 5.f);
                fingerMove(rim(finger));
                return game->HasWon();
            },
            45);
        fingerUp();
        // A failed assertion leaves this helper, not the test that called it, which goes on with
        // its next line.
        ASSERT_TRUE(won);
    }

    // Counts stepped frames, not real time. It gives up at about 30 seconds, and that number then
    // fails the comparison in the caller.
    float secondsUntil(const std::function<bool()>& done) {
        float seconds = 0;
        for (; !done() && seconds < 30; seconds += frame) step();
        return seconds;
    }

    Handle<DrivingGame> game;
    Handle<DrivingUi> ui;
};

TEST_F(Driving, IsPlayedFromHomeToTheTrophyTwiceAndBack) {
    for (int drive = 0; drive < 2; ++drive) {
        SCOPED_TRACE(drive);
        EXPECT_EQ(game->Score(), 0);
        play("until red_lights\nuntil green_lights");
        driveToTheWin();
        EXPECT_EQ(game->Score(), 20);

        ASSERT_TRUE(stepUntil([&] { return road().TargetSpeed == 0; }));
        EXPECT_NEAR(secondsUntil([] { return isActive("trophy"); }), 2, 3 * frame);
        EXPECT_EQ(road().CurrentSpeed, 0);
        const float goalAhead =
            Scene::find("goal_arch")->transform().position().z - game->CameraTransform->position().z;
        EXPECT_NEAR(goalAhead, 7, 1);
        EXPECT_EQ(game->TimerText->text(), game->TimerTextCounter->text());

        // No frame is stepped since the trophy appeared, so the 4.8 seconds count from the trophy
        // and not from the win.
        EXPECT_NEAR(secondsUntil([] { return isActive("workshop"); }), 4.8f, 3 * frame);
        EXPECT_EQ(GarageScreen::Instance->CurrentState(), GarageScreen::State::Builder);
        EXPECT_EQ(count<DriverLevel>(), 0);
        if (drive == 0) play("wait 1\ntap drive\nuntil quit");
    }
    play("wait 1\ntap workshop/back\nwait 3\ntap hub_back\nuntil door_garage");
}

TEST_F(Driving, TheRoadWaitsForTheCountdownAndThenFollowsTheThrottle) {
    // The throttle is tapped during the countdown. The road still stands about 2.6 seconds in, and
    // takes up the higher speed afterwards.
    play("wait 1\ntap SpeedButton\nwait 1.6");
    EXPECT_LT(road().CurrentSpeed, 0.001f);
    stepSeconds(2.2f);
    EXPECT_FLOAT_EQ(road().CurrentSpeed, 2.4f);
    EXPECT_FLOAT_EQ(ui->EnginesTurboAudio->volume(), 1);

    play("tap SpeedButton\nwait 1");
    EXPECT_FLOAT_EQ(road().CurrentSpeed, 1.8f);
    EXPECT_TRUE(isActive("Slow"));
}

TEST_F(Driving, TheWheelMovesTheCameraUpToItsLimitsAndStaysTurned) {
    stepSeconds(3.1f);
    turnWheel(180, 270);
    EXPECT_NEAR(cameraX(), 0.9f, 0.05f);
    EXPECT_NEAR(wheelAngle(), -90, 4);
    // A quarter turn moved the camera by about 0.9, so 200 degrees more would carry it past 2:
    // what is read here is the limit.
    turnWheel(0, 200);
    EXPECT_FLOAT_EQ(cameraX(), 2);
    turnWheel(0, -470);
    EXPECT_FLOAT_EQ(cameraX(), -2);
}

TEST_F(Driving, TiltAndKeysSteerUnlessAFingerHoldsTheWheel) {
    stepSeconds(3.1f);
    fingerDown(rim(0));
    step(2);
    // Gravity leaning by about 30 degrees, 0.5 being the sine and 0.87 the cosine. The camera must
    // ignore it while the finger is down.
    engine::input::setSensors({0.5f, -0.87f, 0});
    step(5);
    EXPECT_NEAR(cameraX(), 0, 0.01f);

    fingerUp();
    stepSeconds(1);
    EXPECT_FLOAT_EQ(cameraX(), 2) << "The right side is held down.";

    engine::input::setSensors({0, -1, 0});
    for (const auto& [key, x] : {std::pair{engine::KeyCode::LeftArrow, -1.9f}, {engine::KeyCode::RightArrow, 1.9f}}) {
        engine::input::keyDown(key);
        stepSeconds(3);
        engine::input::keyUp(key);
        EXPECT_NEAR(cameraX(), x, 0.11f);
    }
}

TEST_F(Driving, ASecondFingerOnARodEndsTheWheelsDrag) {
    stepSeconds(3.1f);
    fingerDown(rim(0), 0);
    step(2);
    ASSERT_FALSE(game->HasSteerControl);
    // The first finger is never lifted. Touching the rod is what ends its hold on the wheel and
    // gives steering back.
    fingerDown(onScreen(ui->WhiperRod->DragHandlePosition()), 1);
    step(10);
    EXPECT_TRUE(game->HasSteerControl);
    EXPECT_NEAR(cameraX(), 0, 0.01f);

    fingerDown(rim(-30), 2);
    step(2);
    ASSERT_FALSE(game->HasSteerControl);
    ui->Clear();
    EXPECT_TRUE(game->HasSteerControl);
    step(2);
}

TEST_F(Driving, MudCostsOneStarAndFourSecondsOfWipingClearIt) {
    ASSERT_TRUE(stepUntil([] { return count<MudSplash>() == 1; }, 60));
    clearTheRoad();
    // Stars can no longer be caught, so the score read next can change through the mud alone.
    game->PickupDist = 0;
    const int stars = game->Score();
    ASSERT_GT(stars, 0);
    stepSeconds(2);
    EXPECT_EQ(game->Score(), stars - 1);

    pull(*ui->WhiperRod, 90);
    // Together with the 0.6 seconds below this brackets the four seconds of wiping: mud is still
    // there at 3.5 and gone at 4.1.
    stepSeconds(3.5f);
    EXPECT_EQ(count<MudSplash>(), 1);
    stepSeconds(0.6f);
    EXPECT_EQ(count<MudSplash>(), 0);

    ASSERT_TRUE(stepUntil([&] { return !ui->IsUsingWhipers(); }, 2));
    EXPECT_NEAR(ui->WhiperRight->transform().localEulerAngles().z, 88, 0.1f) << "They finish the stroke back.";
}

TEST_F(Driving, ABirdDropsOnceAndTheScoreStaysAtZero) {
    game->PickupDist = 0;
    game->CurrentLevel()->PuddleSpawnInterval = engine::infinity;
    ASSERT_TRUE(stepUntil([] { return count<Bird>() == 1; }, 30));
    ASSERT_TRUE(stepUntil([] { return count<Bird>() == 0; }, 17));
    ASSERT_EQ(count<BirdShit>(), 1);
    EXPECT_EQ(Scene::findComponent<BirdShit>()->transform().parent(), game->CameraTransform);
    EXPECT_EQ(game->Score(), 0);
}

TEST_F(Driving, DirtAndAStarAfterTheWinDoNotMoveTheGoal) {
    clearTheRoad();
    driveToTheWin();
    game->PickupDist = 0;
    dropDirt();
    stepSeconds(1);
    ASSERT_EQ(game->Score(), 19);

    const Vector3 goal = Scene::find("goal_arch")->transform().position();
    // Every star within 100 is now caught at once, which lifts the score from 19 to the winning 20
    // a second time. The goal must stay where the first win put it.
    game->PickupDist = 100;
    step();
    ASSERT_GE(game->Score(), 20);
    EXPECT_THAT(Scene::find("goal_arch")->transform().position(), test::isNear(goal, 0.2f));
}

TEST_F(Driving, QuittingLeavesNothingInFlightOrOnTheGlass) {
    ASSERT_TRUE(stepUntil([] { return count<Bird>() == 1; }, 30));
    dropDirt();
    stepSeconds(1);
    // One dropping has had a second to fall and this one is fresh, so quitting meets dirt at two
    // stages besides the bird.
    dropDirt();
    play("tap quit");
    EXPECT_EQ(count<Bird>() + count<WindscreenDirt>() + count<StarPickup>(), 0);

    play("wait 1\ntap drive\nuntil quit\nwait 1");
    EXPECT_EQ(count<WindscreenDirt>(), 0);
}

TEST_F(Driving, RodsReturnAtOnceNearTheirCentreAndAfterFourSecondsBeyondIt) {
    pull(*ui->BlinkerRod, 25);
    EXPECT_NEAR(ui->BlinkerRod->Angle(), 0, 0.01f);

    pull(*ui->BlinkerRod, -90);
    // Just short of four seconds the rod is still down; the further second below takes it past
    // them.
    play("until BlinkerLeft/ON 0.3\nwait 3.3");
    EXPECT_LT(ui->BlinkerRod->Angle(), -12);
    stepSeconds(1);
    EXPECT_NEAR(ui->BlinkerRod->Angle(), 0, 0.01f);
    EXPECT_FALSE(isActive("BlinkerLeft/ON") || ui->BlinkersAudio->isPlaying());
}

TEST_F(Driving, TheButtonsWorkInTheWorkshopToo) {
    play("wait 1\ntap quit\nwait 1\ntap interiorbtn\nwait 2\ntap Horn\ntap SpecialButton");
    EXPECT_TRUE(ui->HornSound->isPlaying() && ui->SpecialAudio->isPlaying() && isActive("SpecialButton/ON"));

    play("tap Btn1\ntap Btn3");
    EXPECT_EQ(ui->RadioAudio->clip(), ui->RadioSongs[2]);
    EXPECT_TRUE(isActive("Btn3/on") && !isActive("Btn1/on"));
    play("tap Btn3");
    EXPECT_FALSE(ui->RadioAudio->isPlaying() || isActive("Btn3/on"));

    pull(*ui->WhiperRod, 90);
    EXPECT_TRUE(ui->IsUsingWhipers());
    play("tap drive\nuntil quit\nwait 1\ntap quit\nwait 1");
    // The drive began in the cockpit, so quitting leads back there and not to the view of the car.
    EXPECT_EQ(GarageScreen::Instance->CurrentState(), GarageScreen::State::BuilderInterior);
    EXPECT_TRUE(isActive("SteeringWheel"));
}

TEST_F(Driving, EveryLevelPutsItsThingsOnTheRoadAndSplashes) {
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        game->Quit();
        step();
        // The level is queued while the game is inactive, so that switching it on starts that
        // level.
        game->QueuedLevel = level;
        game->setActive(true);
        if (level == 0) {
            EXPECT_EQ(road().transform().childCount(), 113 * 4 + 3) << "Props, two surfaces and the start.";
        }
        if (level == 1) {
            EXPECT_NEAR(count<PropBuoyancy>(), road().transform().childCount() * 2 / 3, 3);
        }

        game->CurrentLevel()->HitDist = 2.5f;
        ASSERT_TRUE(stepUntil([] { return count<MudSplash>() > 0; }, 25));
        for (const auto& thing : road().sceneObject().getComponentsInChildren<quern::pooledObject>()) {
            // Without its x the position gives the distance from the cylinder's axis, which is the
            // same all round the road.
            ASSERT_NEAR(thing->position3().withX(0).length(), 23.3f, 0.4f) << thing->name();
        }
    }
}

TEST_F(Driving, TheRoadShowsBehindTheCockpitAndOnlyToItsOwnCamera) {
    stepSeconds(1);
    EXPECT_EQ(ui->UiCamera->cullingMask(), ~engine::Layers::mask({"Driving"}));
    const Vector2 lane =
        game->CameraTransform->sceneObject().getComponent<engine::Camera>()->viewportToScreen({0.45f, 0.5f, 0}).xy();
    const engine::Color32 shown = pixelAt(static_cast<int>(lane.x), static_cast<int>(lane.y));
    EXPECT_NEAR(shown.r, 157, 12);
    EXPECT_NEAR(shown.g, 173, 12);
}

TEST(DrivingTime, DropsTheFractionAndKeepsTheSeconds) {
    EXPECT_EQ(DrivingGame::formatTime(7.9f, true), "07");
    // Rounding would give 02:00 here. In the last case the flag is off, so 3661 seconds stay 61
    // minutes and 1 second instead of rolling over into an hour.
    EXPECT_EQ(DrivingGame::formatTime(119.7f, true), "01:59");
    EXPECT_EQ(DrivingGame::formatTime(120, true), "02:00");
    EXPECT_EQ(DrivingGame::formatTime(3661, true), "01:01:01");
    EXPECT_EQ(DrivingGame::formatTime(3661, false), "61:01");
}

}  // namespace
}  // namespace tovemark
