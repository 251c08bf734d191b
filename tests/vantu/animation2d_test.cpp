#include "vantu/animation2d.h"

#include "tests/vantu/vantu_test.h"
#include "vantu/keepbox.h"
#include "vantu/tween_controller.h"

namespace {

using namespace vantu;
using namespace vantu::Animation2D;
using engine::Curve;
using test::isNear;

class Tween : public test::VantuTest {
protected:
    static int controllers() { return std::ssize(engine::Scene::findComponents<TweenController>()); }

    Handle<Transform> piece = &SceneObject::create()->transform();
    VantuAnimationCurve straight{Curve::linear(0, 0, 1, 1)};
};

TEST_F(Tween, QueuedTweensStartFromWhereTheLastEnded) {
    DoAnimate(piece, {10, 0, 0}, AnimationMode::Position, false, 0, straight, 1);
    DoAnimate(piece, {10, 4, 0}, AnimationMode::Position, false, 2, straight, 1);

    stepSeconds(0.5f);
    EXPECT_THAT(piece->position(), isNear({5, 0, 0}, 0.2f));
    stepSeconds(2);
    EXPECT_THAT(piece->position(), isNear({10, 2, 0}, 0.1f));
}

TEST_F(Tween, DeviationScalesInnerKeysAndTheEndIsExact) {
    VantuAnimationCurve arch;
    arch.Curve_X = arch.Curve_Y = arch.Curve_Z = Curve{{0, 0}, {0.5f, 0.5f}, {1, 0.7f}};
    DoAnimate(piece, {2, 2, 2}, AnimationMode::LocalPosition, false, 0, arch, 1, {0, 1, 500});

    step(31);
    EXPECT_THAT(piece->localPosition(), isNear({0, 1, 500}, 0.01f));
    stepSeconds(1);
    EXPECT_EQ(piece->localPosition(), Vector3(2, 2, 2));
}

TEST_F(Tween, AnglesTurnThroughZero) {
    piece->setEulerAngles({0, 0, 350});
    DoAnimate(piece, {0, 0, 30}, AnimationMode::EulerAngles, false, 0, straight, 1);
    step(31);

    EXPECT_NEAR(piece->eulerAngles().z, 10, 0.1f);
    EXPECT_EQ(TweenController::ChangeToMyFormat({180.9f, 181, -200}), Vector3(180.9f, -179, -200));
}

TEST_F(Tween, RepeatsThereAndBackAndAReusedControllerStartsForwards) {
    for (int round = 0; round < 2; ++round) {
        piece->setLocalScale(Vector3::one());
        DoAnimate(piece, {3, 1, 1}, AnimationMode::LocalScale, true, 0, straight, 1);
        for (const float expected : {3, 1, 3}) {
            stepSeconds(1);
            EXPECT_NEAR(piece->localScale().x, expected, 0.1f);
        }
        stepSeconds(0.5f);
        StopAndRemoveAllAnimations(piece);
    }
    EXPECT_EQ(controllers(), 1);
}

TEST_F(Tween, StoppingEndsRunningAndWaitingTweensOfThatTransformAlone) {
    const Handle other(&SceneObject::create()->transform());
    DoAnimate(piece, {9, 0, 0}, AnimationMode::Position, false, 0, straight, 1);
    DoAnimate(piece, {9, 9, 9}, AnimationMode::LocalScale, false, 1, straight, 1);
    DoAnimate(other, {7, 0, 0}, AnimationMode::Position, false, 0, straight, 1);
    stepSeconds(0.5f);

    StopAndRemoveAllAnimations(piece);
    const Vector3 stoppedAt = piece->position();
    stepSeconds(3);
    EXPECT_EQ(piece->position(), stoppedAt);
    EXPECT_EQ(piece->localScale(), Vector3::one());
    EXPECT_EQ(other->position().x, 7);
}

TEST_F(Tween, StoppingOneModeLeavesTheOthersRunning) {
    DoAnimate(piece, {9, 0, 0}, AnimationMode::LocalPosition, false, 0, straight, 1);
    DoAnimate(piece, {2, 2, 2}, AnimationMode::LocalScale, true, 0, straight, 1);
    stepSeconds(0.5f);
    StopAndRemoveAnimations(piece, AnimationMode::LocalScale);
    const Vector3 scale = piece->localScale();
    stepSeconds(1);
    EXPECT_EQ(piece->localScale(), scale);
    EXPECT_EQ(piece->localPosition().x, 9);
}

TEST_F(Tween, ControllersOutliveTheirScene) {
    DoAnimate(piece, {9, 0, 0}, AnimationMode::Position, true, 0, straight, 1);
    DoAnimate(piece, {9, 0, 0}, AnimationMode::Position, true, 0.5f, straight, 1);
    step(5);
    loadScene("objects: [{name: next}]");
    stepSeconds(1);

    for (int i = 0; i < 2; ++i) DoAnimate(find<Transform>("next"), {}, AnimationMode::Position, false, 0, straight, 1);
    EXPECT_EQ(controllers(), 2);
}

TEST_F(Tween, TheWarmUpRunsOnceAndReadsCurveFiles) {
    const std::string keys = "0,0,0,0.1,0.2$1.5,2,0,0.5,3$0,0,0,2,2$ignored\n";
    writeResource("VantuData/AnimationData/hop.txt",
                  KeepboxX::Encrypt(keys + keys + keys, GeneralExtension::curveFileKey));
    CacheAnimation2D(100);
    CacheAnimation2D(100);

    EXPECT_EQ(controllers(), 30);
    const Curve& hop = predefinedCurves().at("hop").Curve_Z;
    EXPECT_EQ(hop.keys(), (std::vector<engine::Keyframe>{{0, 0}, {0.5f, 3, 1.5f, 2}, {1, 1}}));
    EXPECT_EQ(hop.postWrapMode, engine::WrapMode::PingPong);
    EXPECT_THROW(GeneralExtension::DecodeCurve("0,0,x,0,0$"), std::invalid_argument);
    EXPECT_THROW(GeneralExtension::DecodeVantuCurve(keys), std::invalid_argument);
}

}  // namespace
