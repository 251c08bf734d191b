/*
 * Plays the bug catching game frame by frame with taps and keys, and checks its score, power,
 * spawning and what overlaps on the screen. A test enters the game through the fixture, finds the
 * live bugs and jars by searching the scene, and changes the game's public settings to force a
 * case. A tap starts a swing, and the tests that count swings step until the catcher is inactive
 * again before the next tap. The last two tests restart at two screen sizes and look at what flies
 * in every frame.
 */
#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/text_mesh.h"
#include "engine/input/input_feed.h"
#include "games/arcade/bugs/bug_catch_game.h"
#include "quern/render/sprite_quad.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using State = bugCatchGame::state;

class BugCatching : public test::PlayTest {
protected:
    // Reads the static instance at each call, so after a restart it gives the instance of that
    // moment.
    static Handle<bugCatchGame> game() { return bugCatchGame::Instance; }

    static std::vector<Handle<Game2Entity>> flyingBugs() {
        std::vector<Handle<Game2Entity>> bugs;
        for (const auto& bug : engine::Scene::findComponents<Game2Entity>()) {
            // The limits are world units. A bug at x -600 is still too near the edge and one at y
            // 250 is up by the buttons, while one at x -500 and y 100 is fair game.
            if (bug->active() && std::abs(bug->position3().x) < 560 && bug->position3().y < 220) bugs.push_back(bug);
        }
        return bugs;
    }

    /// The bugs and the jars in flight.
    static std::vector<Handle<quern::pooledObject>> flyingThings() {
        std::vector<Handle<quern::pooledObject>> flying;
        for (const auto& bug : engine::Scene::findComponents<Game2Entity>()) {
            // Pooled objects stay in the scene after their flight, so being found is not enough.
            if (bug->active()) flying.push_back(bug);
        }
        for (const auto& jar : engine::Scene::findComponents<Game2Powerup>()) {
            if (jar->active()) flying.push_back(jar);
        }
        return flying;
    }

    /// Where a renderer draws on the screen.
    static engine::Rect onScreen(const engine::Renderer& drawn) {
        const auto camera = engine::Camera::main();
        const engine::Bounds box = drawn.bounds();
        // Two opposite corners stand for the whole box, which needs a view that does not turn it.
        // Min and max then put them in order, so that width and height cannot come out negative.
        const auto low = camera->worldToScreen(box.center - box.extents).xy();
        const auto high = camera->worldToScreen(box.center + box.extents).xy();
        return engine::Rect::fromMinMax(engine::min(low, high), engine::max(low, high));
    }

    static engine::Vector2 fingerFor(engine::Vector3 world) {
        return engine::Camera::main()->worldToScreen(world).xy();
    }

    /// Swings at every bug that is on screen and below the buttons, with a jar for each that flies by, until the level
    /// ends or time is up.
    void huntFor(float seconds) {
        // Time is counted in frames, 60 to the second: 240 seconds are 14400 frames. A tap is
        // booked as 6 of them below, and a frame without a target, or with a swing under way, as
        // one.
        for (int frame = 0; frame < seconds * 60 && !stageSequence::singleton->isShowing() && !endScreen::shows();) {
            const auto bugs = flyingBugs();
            if (bugs.empty() || game()->BugCatcher->active()) {
                step();
                ++frame;
                continue;
            }
            // Aims ahead of the bug by 0.2 of its speed, as the net needs time to come down: at a
            // speed of 300 the tap goes 60 units further along x.
            const auto at = bugs.front()->position3() + engine::Vector3{bugs.front()->speed() * 0.2f, 0, 0};
            tap(fingerFor(at));
            frame += 6;
        }
    }
};

TEST_F(BugCatching, SwingsCatchBugsUntilTheLevelEndsAndTheNextMeadowHasFasterBugs) {
    enter("bugs");
    const auto bugs = game();
    ASSERT_EQ(bugs->currentState(), State::Running);
    EXPECT_TRUE(isActive("jar(Clone)"));  // Thrown in, with a bug, in the first frame of play.
    bugs->PowerConsume = 0;               // A long hunt, without jars to catch.
    // Taken before the hunt, because the comparison after the level change needs the texture of
    // the first meadow.
    const auto firstMeadow = bugs->Background->renderer()->sharedMaterial()->mainTexture();
    huntFor(240);
    ASSERT_TRUE(stageSequence::singleton->isShowing());
    EXPECT_GE(bugs->Score, 300);
    EXPECT_EQ(stageSequence::singleton->Text->text(), "Level 2");
    ASSERT_TRUE(stepUntil([&] { return bugs->currentState() == State::Running; }, 10));
    EXPECT_NE(bugs->Background->renderer()->sharedMaterial()->mainTexture(), firstMeadow);
    play("until bug_butterfly(Clone) 5");
    ASSERT_FALSE(flyingBugs().empty() && engine::Scene::findComponents<Game2Entity>().empty());
    for (const auto& bug : engine::Scene::findComponents<Game2Entity>()) {
        if (bug->active()) {
            // The first level's lowest random speed times 1.4 is the floor here, so a bug that
            // still flew at the old minimum would fail.
            EXPECT_GE(bug->speed(), Game2Entity::MinRandomX * 1.4f);
        }
    }
    EXPECT_EQ(bugs->ScoreText->text(), std::to_string(bugs->Score));
    play("tap hub_back\nuntil menu\nwait 0.5\ntap hub_back\nuntil doors");
}

// The number follows from the cost of a swing: ten swings bring the power from 1 to 0.7, so one
// costs 0.03. After 33 swings 0.01 is left and play goes on, and the 34th uses it up.
TEST_F(BugCatching, The34thSwingWithoutJarsEndsTheRunWithAMedal) {
    enter("bugs");
    const auto bugs = game();
    bugs->PowerUpSpawnRate = 0.0001f;  // The first jar has been thrown; no more come.
    // A jar caught by chance would give power back and upset the count of swings.
    for (const auto& jar : engine::Scene::findComponents<Game2Powerup>()) jar->deSpawn();
    for (int swing = 1; swing <= 33; ++swing) {
        tap(engine::Camera::main()->worldToScreen({300, -250, 0}).xy());
        // A tap during a swing would not count as another one, so the catcher has to be gone
        // first.
        ASSERT_TRUE(stepUntil([&] { return !bugs->BugCatcher->active(); }, 3));
    }
    EXPECT_FALSE(endScreen::shows());
    EXPECT_GT(bugs->power(), 0);
    // This swing stands outside the loop because the end screen, not the catcher's return, shows
    // that it is over.
    tap(engine::Camera::main()->worldToScreen({300, -250, 0}).xy());
    ASSERT_TRUE(stepUntil([] { return endScreen::shows(); }, 3));
    play("until again 10");
    EXPECT_EQ(endScreen::singleton->ScoreText->text(), std::to_string(bugs->Score));
    EXPECT_TRUE(isActive("bronze"));

    play("wait 0.5\ntap again\nuntil meadow\nwait 0.5");
    EXPECT_EQ(bugs->Score, 0);
    EXPECT_EQ(bugs->power(), 1);
}

TEST_F(BugCatching, ANettedJarGivesPowerBack) {
    enter("bugs");
    const auto bugs = game();
    bugs->PowerUpSpawnRate = 0.0001f;
    for (const auto& thrown : engine::Scene::findComponents<Game2Powerup>()) thrown->deSpawn();
    const engine::Vector2 aside = engine::Camera::main()->worldToScreen({300, -250, 0}).xy();
    for (int swing = 0; swing < 10; ++swing) {
        tap(aside);
        ASSERT_TRUE(stepUntil([&] { return !bugs->BugCatcher->active(); }, 3));
    }
    EXPECT_NEAR(bugs->power(), 0.7f, 0.001f);
    // Spawned by hand far out on the left, since the spawn rate above keeps the game from throwing
    // one in time.
    const auto jar = bugs->powerup.spawnGet<Game2Powerup>({-900, 0, 0});
    ASSERT_TRUE(jar);
    tap(aside);
    ASSERT_TRUE(stepUntil(
        [&] {
            // The net moves during the swing, so the jar is put back onto it at each check. The
            // catch makes the jar inactive, which ends the wait.
            if (jar->active()) jar->setPosition3(bugs->BugCatcher->Net->position());
            return !jar->active();
        },
        1));
    // Eleven swings have cost 0.33, and the power is exactly 1 again: the jar fills it up and does
    // not push it past the top.
    EXPECT_EQ(bugs->power(), 1);
}

TEST_F(BugCatching, AnEscapeCostsTenButNeverBelowNothing) {
    enter("bugs");
    const auto bugs = game();
    // With a score of 0 there is nothing to take, so the marker for lost points must not appear
    // either. From 30 the same call leaves 20 and shows it.
    bugs->LosePoints();
    EXPECT_EQ(bugs->Score, 0);
    EXPECT_FALSE(isActive("minus_one(Clone)"));
    bugs->Score = 30;
    bugs->LosePoints();
    EXPECT_EQ(bugs->ScoreText->text(), "20");
    EXPECT_TRUE(isActive("minus_one(Clone)"));
}

TEST_F(BugCatching, KeyQEndsTheRunAtOnce) {
    enter("bugs");
    engine::input::keyDown(engine::KeyCode::Q);
    // The key has to be down during a whole frame for the game to see it. Letting it go keeps it
    // from staying pressed in the shared input.
    step();
    engine::input::keyUp(engine::KeyCode::Q);
    step();
    EXPECT_TRUE(endScreen::shows());
}

TEST_F(BugCatching, FullPoolsSkipBugsAndJarsWithTheirSound) {
    enter("bugs");
    play("wait 1");  // The first jar's sound has ended.
    game()->resetGame();
    // Empties the pools: a spare that is handed out is reserved, so the next call gives another
    // one, until there is none. Without the reservation the same spare could come back for ever.
    for (auto& pool : game()->entitys) {
        while (const auto spare = pool.GetObject()) spare->setReserved(true);
    }
    while (const auto spare = game()->powerup.GetObject()) spare->setReserved(true);
    // No speaker object in the scene counts as silence. Otherwise one playing voice is enough.
    const auto jarSounds = [] {
        const auto speaker = engine::Scene::find("Audio jar_thrown");
        if (!speaker) return false;
        const auto voices = speaker->getComponents<engine::AudioSource>();
        return std::ranges::any_of(voices, [](const auto& voice) { return voice->isPlaying(); });
    };
    ASSERT_TRUE(stepUntil([] { return game()->currentState() == State::Running; }));
    step(2);  // Both timers are due in the first frame of play.
    EXPECT_FALSE(jarSounds());
    stepSeconds(6);
    for (const auto& bug : engine::Scene::findComponents<Game2Entity>()) EXPECT_FALSE(bug->active());
    EXPECT_EQ(game()->currentState(), State::Running);
}

TEST_F(BugCatching, BugsAndJarsFlyClearOfTheBackArrowsCorner) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}}) {
        restart(width, height);
        enter("bugs");
        game()->StartSpawnRate = 8;  // A crowd, so that many flights pass the corner.
        game()->PowerUpSpawnRate = 2;
        // The corner grows with the screen's height: 136 pixels at 768, 127.5 at 720. Screen y
        // runs upwards, so the top corner starts at the height less the side.
        const float side = height * 136.0f / 768;
        const engine::Rect corner{0, height - side, side, side};
        int seen = 0;
        for (int frame = 0; frame < 40 * 60; ++frame) {
            step();
            for (const auto& thing : flyingThings()) {
                for (const auto& drawn : thing->sceneObject().getComponentsInChildren<engine::Renderer>()) {
                    const engine::Rect at = onScreen(*drawn);
                    if (at.overlaps({0, 0, float(width), float(height)})) ++seen;
                    ASSERT_FALSE(at.overlaps(corner))
                        << thing->sceneObject().name() << " at " << width << "x" << height << ", frame " << frame
                        << ": " << at.x << "," << at.y << " " << at.width << "x" << at.height;
                }
            }
        }
        // Guards against a pass on an empty sky: over 2400 frames this asks for more than four
        // drawn parts on the screen in an average frame.
        EXPECT_GT(seen, 10000);
    }
}

// A bee that flew in from the left used to start half hidden behind the power meter.
TEST_F(BugCatching, BugsAndJarsFlyInFrontOfThePowerMeter) {
    const auto drawnOver = [](const engine::Renderer& near, const engine::Renderer& far) {
        // By queue, then order, then from far to near: cameras look along +z. With no material it draws blended.
        const auto key = [](const engine::Renderer& r) {
            const auto& material = r.sharedMaterial();
            return std::tuple{material ? material->renderQueue() : 3000, r.sortingOrder(), -r.bounds().center.z};
        };
        // Tuples compare from the first field on. With equal queue and order, z -5 gives 5 and z 2
        // gives -2, so the nearer one wins. A full tie counts as not drawn over.
        return key(near) > key(far);
    };
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        restart(width, height);
        enter("bugs");
        game()->StartSpawnRate = 8;
        game()->PowerUpSpawnRate = 2;
        const auto meter = engine::Scene::find("power")->getComponentsInChildren<engine::Renderer>();
        int passing = 0;
        for (int frame = 0; frame < 20 * 60; ++frame) {
            step();
            for (const auto& thing : flyingThings()) {
                for (const auto& drawn : thing->sceneObject().getComponentsInChildren<engine::Renderer>()) {
                    for (const auto& part : meter) {
                        // Only a part of the meter that shows and that the flyer touches on the
                        // screen says anything about their order.
                        if (!part->enabled() || !onScreen(*drawn).overlaps(onScreen(*part))) continue;
                        ++passing;
                        ASSERT_TRUE(drawnOver(*drawn, *part)) << thing->sceneObject().name() << " passes behind "
                                                              << part->sceneObject().name() << " at frame " << frame;
                    }
                }
            }
        }
        // Without enough real overlaps the check inside the loops would prove nothing.
        EXPECT_GT(passing, 100);
    }
}

}  // namespace
}  // namespace tovemark
