/*
 * Runs particle systems for set times and checks how many particles live, where they are and how
 * they look. Counts are worked out from rate, bursts and lifetime, with lifetimes long enough that
 * none dies before it is counted.
 */
#include "engine/graphics/particle_system.h"
#include "tests/engine/graphics/drawing_test.h"

namespace engine {
namespace {

using namespace test;
using ParticleTest = DrawingTest;

TEST_F(ParticleTest, RateFollowsItsSettings) {
    const auto smoke = add<ParticleSystem>("{ParticleSystem: {rate: 20, lifetime: 10, maxParticles: 50}}");
    stepSeconds(1.5f);
    // 20 a second for 1.5 s makes 30. The margin of 1 allows for where the frames fall.
    EXPECT_NEAR(smoke->particleCount(), 30, 1);

    smoke->emitting = false;
    stepSeconds(1);
    EXPECT_NEAR(smoke->particleCount(), 30, 1);

    smoke->emitting = true;
    smoke->rate = 1000;
    stepSeconds(1);
    EXPECT_EQ(smoke->particleCount(), 50);

    smoke->sceneObject().setActive(false);
    EXPECT_FALSE(smoke->isPlaying());
    smoke->prewarm = true;
    smoke->sceneObject().setActive(true);
    // No frame has passed since the object was shown again, so prewarming must have filled the
    // system up to its limit at once.
    EXPECT_EQ(smoke->particleCount(), 50);
}

TEST_F(ParticleTest, BurstsFireOnceARound) {
    const auto looping = add<ParticleSystem>("{ParticleSystem: {burst: 10, bursts: [[0.5, 1]], lifetime: 9}}");
    const auto once = add<ParticleSystem>("{ParticleSystem: {burst: 7, loop: false, playOnWake: false}}");
    stepSeconds(2.25f);
    // Rounds start at 0, 1 and 2 s, with 10 each, and the single extra particle comes at 0.5 and
    // 1.5 s: 30 + 2 = 32.
    EXPECT_EQ(looping->particleCount(), 32);
    EXPECT_FALSE(once->isPlaying());

    for (int i = 0; i < 2; ++i) {
        once->play();
        step(5);
    }
    // Playing again starts a new round, with its burst, and keeps the 7 that already fly.
    EXPECT_EQ(once->particleCount(), 14);
    EXPECT_TRUE(once->isPlaying());
    stepSeconds(1.1f);
    EXPECT_FALSE(once->isPlaying());
}

TEST_F(ParticleTest, ShapeFollowsTheTransform) {
    const auto dust = add<ParticleSystem>(
        "{at: [80, 60], rotation: 90, scale: 10, ParticleSystem: {area: [8, 2], speed: 0, size: 0}}");
    dust->emit(500);
    EXPECT_THAT(dust->bounds().center, isNear({80, 60, 0}, 1));
    // The area of 8 by 2 grows to 80 by 20, and the quarter turn swaps the sides. Without speed or
    // size, the bounds show the starting places alone.
    EXPECT_THAT(dust->bounds().size(), isNear({20, 80, 0}, 2));

    dust->transform().setPosition({0, 0, 0});
    EXPECT_THAT(dust->bounds().center, isNear({80, 60, 0}, 1)) << "living particles stay behind";
}

TEST_F(ParticleTest, ParticleFliesFallsAndFades) {
    const auto spark = add<ParticleSystem>(R"({at: [20, 100], ParticleSystem:
        {speed: 100, direction: 0, spread: 0, gravity: 100, lifetime: 2, fade: 1, size: 12, startColor: [0, 1, 0]}})");
    spark->emit(1);
    // A particle keeps the colour it was thrown out with, so this must not reach it.
    spark->startColor = Color::red();
    EXPECT_EQ(pixelAt(20, 100), green);

    stepSeconds(1);
    // After 1 s it has flown 100 to the right and fallen 100 * 1 / 2 = 50. Half its life is over,
    // so half its green is left over the black.
    EXPECT_THAT(pixelAt(120, 50), isAbout(Color32(0, 128, 0)));
}

}  // namespace
}  // namespace engine
