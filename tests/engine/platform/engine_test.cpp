/*
 * Drives the whole engine through frames, pauses and restarts and checks the order of its phases,
 * what it stores and what it forgets. Small components log the phases or save preferences from
 * their hooks. `restart` ends the running engine, quit hooks included, and starts another, so what
 * holds after it either came from storage or is a default.
 */
#include "tests/support/engine_test.h"

#include "engine/audio/audio_listener.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {

using EngineLoop = test::EngineTest;

struct PhaseLog : Component {
    void onColliderPress() override { phases += "press "; }
    void onFixedStep() override { phases += "fixed "; }
    void onFrame() override { phases += "frame "; }
    void onLateFrame() override { phases += "late "; }
    void onAfterRender() override { phases += "drawn "; }

    std::string phases;
};

struct Saver : Component {
    void onAppPause(bool paused) override { Preferences::setInt("paused", paused); }
    void onAppQuit() override { Preferences::setInt("quit", 1); }
};

TEST_F(EngineLoop, AFrameRunsItsPhasesInOrderAndDrawsOnlyOnRequest) {
    // The collider lies 50 in front of the camera on the same object, so a finger at the middle of
    // the screen presses the probe itself.
    const auto probe = spawn("{Camera: {}, BoxCollider: {size: 9, center: [0, 0, 50]}}")->addComponent<PhaseLog>();
    fingerDown({512, 384});
    runningEngine().step(true);
    step();
    // The press comes before the fixed step and is reported once, though the finger stays down.
    // The second step is not asked to draw, so it logs no "drawn".
    EXPECT_EQ(probe->phases, "press fixed frame late drawn fixed frame late ");
}

TEST_F(EngineLoop, WhatIsSavedOnPauseAndOnQuitReachesTheDisk) {
    make<Saver>();
    runningEngine().setPaused(true);
    // The file is read straight from the disk while the engine still runs, which shows that
    // pausing wrote it without any call to save.
    EXPECT_EQ(readPreferenceFile(dataFolder() / "preferences.db"), (PreferenceMap{{"paused", 1}}));

    restart();
    EXPECT_EQ(Preferences::getInt("quit"), 1);
}

TEST_F(EngineLoop, ANewEngineRemembersNothingOfTheLast) {
    // Drawn before any step, so that it is the first number of the sequence. The new engine has to
    // begin the same sequence again.
    const float firstRandom = Random::value();
    const auto kept = SceneObject::create();
    kept->keepAcrossScenes();
    fingerDown({1, 1});
    // From here on, state that lives outside the scene is moved away from its default, so that a
    // value left over would show.
    AudioListener::setVolume(0);
    Physics::setGravity({});
    Application::environment().isEditor = true;
    step(3);

    restart();
    step();
    EXPECT_FALSE(kept);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_EQ(Random::value(), firstRandom);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_LT(Physics::gravity().y, 0);
    EXPECT_FALSE(Application::isEditor());
}

TEST_F(EngineLoop, TheScreenTakesANewWindowSizeOnlyWithTheNextScene) {
    writeResource("scenes/Next.yaml", "objects: []");
    Screen::setWindowSize(1280, 720);
    step();
    // The old width stays until a scene loads, and the screen reports the mismatch meanwhile.
    EXPECT_EQ(Screen::width(), 1024);
    EXPECT_FALSE(Screen::matchesWindow());

    Scene::load("Next");
    step();
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_TRUE(Screen::matchesWindow());

    // Wider than the widest screen: the bars stay, and the screen still matches.
    Screen::setWindowSize(2560, 1080);
    Scene::load("Next");
    step();
    // At a height of 1080 the widest screen is 16:9, which makes 1920 and not the window's 2560.
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_TRUE(Screen::matchesWindow());
}

}  // namespace
}  // namespace engine
