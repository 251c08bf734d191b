/*
 * Spawns tweeners from YAML, starts them from code and steps whole frames, then compares
 * positions, scales and colours with values worked out by hand. The frame counts rest on 60 frames
 * to the second, so a duration of 0.5 takes 30 steps. The last test sets a target directly from a
 * curve and steps nothing.
 */
#include "engine/graphics/sprite_renderer.h"
#include "quern/engine/quern_runtime.h"
#include "quern/module.h"
#include "quern/tweening/bezier_curve_tweener2.h"
#include "quern/tweening/color_tweener.h"
#include "quern/tweening/ease_animator2.h"
#include "tests/support/engine_test.h"

namespace quern {
namespace {

using test::isNear;

class Tweening : public test::EngineTest {
protected:
    Tweening() : EngineTest(registerQuern) { quernRuntime::create(); }
};

TEST_F(Tweening, AnAnimatorShowsItsObjectWaitsAndLeavesOtherAxesAlone) {
    const auto animator = spawn(R"(
active: false
at: [7, 0, 3]
easeAnimator2: {DisableWhenDone: true, animations: {Duration: 1, Ease: linear, Y: [-100, 0, 50], Scale: [0, 1]}}
)")
                              ->getComponent<easeAnimator2>();
    EXPECT_FALSE(animator->IsPlaying());
    // The last argument is a wait of 0.5 seconds, which the next 30 steps use up; the first Y key,
    // -100, already shows by then.
    animator->Play(0, false, 0.5f);
    step(30);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_THAT(animator->position3(), isNear({7, -100, 3}));
    step(45);
    // 45 frames are 0.75 of the run. Three keys make two halves, so this is midway from 0 to 50:
    // 25.
    EXPECT_THAT(animator->position3(), isNear({7, 25, 3}));
    step(15);
    EXPECT_FALSE(animator->IsPlaying() || animator->active());
    EXPECT_EQ(animator->transform().localScale(), Vector3::one());
}

TEST_F(Tweening, APingPongEndsAtTheEndOfItsLegAndOffsetsDoNotDrift) {
    const auto animator = spawn(R"(
at: [5, 5]
easeAnimator2: {enabled: true, LoopMode: pingPong, animations: {Duration: 0.5, Offset: [0, [10, 0]]}}
)")
                              ->getComponent<easeAnimator2>();
    // Three legs of 30 frames and 10 frames of the fourth, which leaves 20: just what is stepped
    // once looping is off.
    step(100);
    ASSERT_TRUE(animator->Reverse());
    animator->setLoopMode(loopMode::none);
    step(20);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_THAT(animator->position3(), isNear({5, 5, 0}));
}

TEST_F(Tweening, AColourLoopFollowsNewColoursButFadesRunOnce) {
    const auto tweener = spawn("{SpriteRenderer: textures/white, colorTweener: {Tweener: [0.5, linear, loop]}}")
                             ->getComponent<colorTweener>();
    const auto shown = [&] { return engine::Color32(tweener->renderer()->color()); };
    tweener->Play();
    step(40);
    // With both ends equal, the expected colour does not depend on where in its round the loop
    // stands.
    tweener->StartColor = tweener->EndColor = {1, 2, 3};
    step();
    EXPECT_EQ(shown(), engine::Color32(1, 2, 3));
    tweener->StartColor = {};
    tweener->Out();
    step(30);
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_EQ(shown(), engine::Color32::clear());
}

TEST_F(Tweening, ACurvePlacesATargetWithoutPlayingAndAScanInvertsTheEase) {
    const auto curve = spawn("bezierCurveTweener2: {Control1: [0, 8], Control2: [8, 8], End: [8, 0], Scale: [1, 3]}")
                           ->getComponent<bezierCurveTweener2>();
    engine::Transform& target = engine::SceneObject::create()->transform();
    // No frame runs here. Halfway, the cubic gives x = 3 + 1 = 4 and y = 3 + 3 = 6.
    curve->Animate(target, -2, 0.5f);
    EXPECT_THAT(target.position(), isNear({4, 6, -2}));
    EXPECT_EQ(target.localScale().x, 2);
    curve->Tweener.Ease = easeType::quadIn;
    // quadIn squares its input, so 0.25 is reached at 0.5. A value of 2 is never reached and gives
    // the end, 1.
    EXPECT_NEAR(curve->Tweener.Scan(0.25f, 0.001f, 0.001f), 0.5f, 0.002f);
    EXPECT_EQ(curve->Tweener.Scan(2, 0.001f, 0.001f), 1);
}

}  // namespace
}  // namespace quern
