#include "vantu/animation2d.h"

#include <algorithm>
#include <deque>

#include "engine/assets/text_asset.h"
#include "vantu/lasting.h"
#include "vantu/tween_controller.h"

namespace vantu::Animation2D {
namespace {

constexpr int largestWarmUp = 30;

struct Tweens {
    std::map<std::string, VantuAnimationCurve> predefinedCurves;
    bool tweenControllerPoolInitiated = false;
    std::deque<Handle<TweenController>> pool;
    std::vector<Handle<TweenController>> activeAnimationsTweens;
    int Counter = 0;
};

Handle<TweenController> CreateNew() {
    return createLasting<TweenController>("TweenController_" + std::to_string(++lasting<Tweens>().Counter));
}

Handle<TweenController> GetFromPool() {
    auto& pool = lasting<Tweens>().pool;
    while (!pool.empty()) {
        const Handle<TweenController> controller = pool.front();
        pool.pop_front();
        if (controller) return controller;
    }
    return CreateNew();
}

}  // namespace

void DoAnimate(const Handle<Transform>& myTransform, Vector3 to, AnimationMode animationMode, bool repeat, float delay,
               const VantuAnimationCurve& vantuAnimCurve, float LengthOfAnimation, Vector3 DeviationOfEachCoordinate) {
    const Handle<TweenController> controller = GetFromPool();
    lasting<Tweens>().activeAnimationsTweens.push_back(controller);

    controller->objTransform = myTransform;
    controller->To = to;
    controller->animationMode = animationMode;
    controller->Repeat = repeat;
    controller->Delay = delay;
    controller->timeLength = LengthOfAnimation;
    controller->InitAnimation(vantuAnimCurve, DeviationOfEachCoordinate);
}

void StopAndRemoveAllAnimations(const Handle<Transform>& transform) {
    for (const auto& controller : std::vector(lasting<Tweens>().activeAnimationsTweens)) {
        if (controller && controller->objTransform == transform) DeactivateAndAddToPool(*controller);
    }
}

void StopAndRemoveAnimations(const Handle<Transform>& transform, AnimationMode mode) {
    for (const auto& controller : std::vector(lasting<Tweens>().activeAnimationsTweens)) {
        if (controller && controller->objTransform == transform && controller->animationMode == mode)
            DeactivateAndAddToPool(*controller);
    }
}

void DeactivateAndAddToPool(TweenController& controller) {
    Tweens& tweens = lasting<Tweens>();
    const Handle handle(&controller);
    if (std::ranges::count(tweens.pool, handle) > 0) return;

    controller.setEnabled(false);
    controller.cancelInvoke();
    tweens.pool.push_back(handle);
    std::erase(tweens.activeAnimationsTweens, handle);
}

void CacheAnimation2D(int size) {
    Tweens& tweens = lasting<Tweens>();
    if (std::exchange(tweens.tweenControllerPoolInitiated, true)) return;

    for (int i = 0; i < std::min(size, largestWarmUp); ++i) DeactivateAndAddToPool(*CreateNew());
    for (const auto& file : engine::Resources::loadAll<engine::TextAsset>("VantuData/AnimationData")) {
        tweens.predefinedCurves[file->name()] = GeneralExtension::DecodeVantuCurve(file->text());
        engine::destroy(file);
    }
}

const std::map<std::string, VantuAnimationCurve>& predefinedCurves() {
    return lasting<Tweens>().predefinedCurves;
}

}  // namespace vantu::Animation2D
