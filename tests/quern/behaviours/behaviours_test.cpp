/*
 * Spawns scene objects from short text descriptions, steps the engine and checks what the
 * behaviours did to transforms and mesh colours. Most effects are read after step() or
 * stepSeconds(), because the behaviours act during frames; setters that must work at once are
 * checked without a step in between.
 */
#include "quern/behaviours/camera_shake_flash.h"
#include "quern/behaviours/grid_snap2.h"
#include "quern/behaviours/vertex_colors.h"
#include "quern/module.h"
#include "quern/tweening/color_tweener.h"
#include "tests/support/engine_test.h"

namespace quern {
namespace {

using test::isNear;

class Behaviours : public test::EngineTest {
protected:
    // The runtime object is spawned before the body of a test runs, so the behaviours find it in
    // place.
    Behaviours() : EngineTest(registerQuern) { spawn("quernRuntime: {}"); }
};

TEST_F(Behaviours, EveryShakeMovesWithinItsStrengthAndComesToRest) {
    const auto shaker = make<cameraShakeFlash>();
    // The bound leaves punchDirection itself out; the modes before it are run in turn on one
    // shaker, so each must end cleanly for the next to start from rest.
    for (int mode = 0; mode < static_cast<int>(shakeMode::punchDirection); ++mode) {
        shaker->defaultMode = static_cast<shakeMode>(mode);
        shaker->shake(1);
        bool moved = false;
        for (int frame = 0; frame < 30; ++frame) {
            step();
            // Gathered over all frames, since a shake may pass through zero in a single one.
            moved |= shaker->position3() != Vector3() || shaker->rotationZ() != 0;
            EXPECT_LE(mathr::abs(shaker->position2().y), 1);
        }
        EXPECT_TRUE(moved) << mode;

        stepSeconds(0.15f);
        EXPECT_FALSE(shaker->enabled());
        EXPECT_THAT(shaker->position3(), isNear({}));
        EXPECT_EQ(shaker->rotationZ(), 0);
    }
}

TEST_F(Behaviours, AShakeReplacesOnlyTheOneOnItsChannel) {
    const auto shaker = spawn("{SpriteRenderer: textures/white, colorTweener: {enabled: false}, cameraShakeFlash: .}")
                            ->getComponent<cameraShakeFlash>();
    shaker->shake(1, 5, shakeEffect::noChannel);
    shaker->shake(1, 0.1f, shakeEffect::noChannel);
    shaker->shakeFlash(1, 5, 1);
    shaker->shakeFlash(1, 0.1f, 1);
    // Index 2 means that both shakes without a channel are still listed ahead of the flash, so
    // neither replaced the other.
    EXPECT_EQ(shaker->indexOfTag(-1), 2);
    EXPECT_TRUE(shaker->screenFlash->IsPlaying());

    stepSeconds(0.2f);
    // The 0.1 second flash is over. Had it not replaced the 5 second one on channel 1, that one
    // would still be found here. The shaker is still busy with the long shake that has no channel.
    EXPECT_EQ(shaker->indexOfTag(-1), -1);
    EXPECT_TRUE(shaker->IsShaking());
}

TEST_F(Behaviours, GridSnapHoldsACellOrFollowsMoves) {
    const auto held = spawn("{at: [0, 0, 7], gridSnap2: [2, -1]}")->getComponent<gridSnap2>();
    const auto loose = spawn("{at: [2.3, 4.7], GridSnap2: {ForceToGrid: false}}")->getComponent<gridSnap2>();
    step();
    // A held object sits in the middle of its cell: cell (2, -1) gives (2.5, -0.5), and z stays 7.
    // The loose one is rounded to whole coordinates instead, from (2.3, 4.7) to (2, 5).
    EXPECT_THAT(held->position3(), isNear({2.5f, -0.5f, 7}));
    EXPECT_THAT(loose->position3(), isNear({2, 5, 0}));
    EXPECT_EQ(loose->point(), point2(2, 5));

    held->setPosition2({9, 9});
    EXPECT_EQ(held->getPosition(), Vector2(9, 9));
    held->setPoint({0, 0});
    EXPECT_EQ(held->position2(), Vector2(0.5f, 0.5f));
}

TEST_F(Behaviours, ParallaxFollowsOnlyItsAxesWithinLimits) {
    spawn(
        "{children: [{name: car, at: [30, 8]}, {name: hills, at: [0, 3, 4], parallaxScroll2D: {followTarget: car, "
        "scale: 0.5, clampMin: -10, clampMax: 10, FollowX: true}}]}");
    step();
    // The car's x of 30 times 0.5 is 15, which the limit cuts to 10. Following y as well would
    // have changed the 3.
    EXPECT_THAT(engine::Scene::find("hills")->transform().position(), isNear({10, 3, 4}));
}

TEST_F(Behaviours, VertexColoursTintAndGrade) {
    const std::string triangle = "MeshRenderer: {mesh: {vertices: [[0, 0], [0, 2], [1, 1]], triangles: [0, 1, 2]}}";
    const auto plain = spawn("{" + triangle + ", vertexColors: '#ff0000'}")->getComponent<vertexColors>();
    plain->setOpacityPercent(0.5f);
    // Half of 255 is 127.5, which is cut to 127, not rounded up.
    EXPECT_THAT(plain->SharedMesh().colors(), testing::ElementsAreArray(std::vector(3, Color32(255, 0, 0, 127))));

    const auto graded = spawn("{" + triangle + ", vertexColorsGradient: {startColor: '#000000'}}")
                            ->getComponent<vertexColorsGradient>();
    // The gradient runs along y from the lowest vertex to the highest: heights 0, 2 and 1 give the
    // start, the end and the middle.
    EXPECT_THAT(graded->colors(), testing::ElementsAre(Color32::black(), Color32::white(), Color32(127, 127, 127)));
}

}  // namespace
}  // namespace quern
