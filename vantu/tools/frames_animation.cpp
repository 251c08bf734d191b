/*
 * Steps through textures by timed calls. `StartAnimation` shows the first and schedules
 * `AnimationProcess`, which shows the picture at the index, moves on and schedules itself again.
 * Pausing and stopping cancel the pending call. The state decides what takes effect: a start needs
 * NONE, a pause PLAYING and a resume PAUSED.
 */
#include "vantu/tools/frames_animation.h"

#include "engine/graphics/renderer.h"

namespace vantu {
namespace {

// `describe` registers the step under this name and the timer calls go by it, so all must use the
// same one.
constexpr std::string_view step = "AnimationProcess";

}  // namespace

void FramesAnimation::describe(TypeBuilder<FramesAnimation>& type) {
    type.field("textureArray", &FramesAnimation::textureArray)
        .field("rendererDelegate", &FramesAnimation::rendererDelegate)
        .field("useSharedMaterial", &FramesAnimation::useSharedMaterial)
        .field("doLoopAnimation", &FramesAnimation::doLoopAnimation)
        .field("idealFrameRate", &FramesAnimation::idealFrameRate)
        .field("SpeedMultiplier", &FramesAnimation::SpeedMultiplier)
        .field("delayBetweenLoop", &FramesAnimation::delayBetweenLoop)
        .action("StartAnimation", &FramesAnimation::StartAnimation)
        .action("PauseAnimation", &FramesAnimation::PauseAnimation)
        .action("ResumeAnimation", &FramesAnimation::ResumeAnimation)
        .action("StopAnimation", &FramesAnimation::StopAnimation)
        .action("RevertToInitialState", &FramesAnimation::RevertToInitialState)
        .action("SetTextureOfIndex", &FramesAnimation::SetTextureOfIndex)
        .action(step, &FramesAnimation::AnimationProcess);
}

void FramesAnimation::StartAnimation() {
    if (state != AnimationState::NONE) return;

    RevertToInitialState();
    state = AnimationState::PLAYING;
    // 12 pictures at 1/24 second and a speed of 2 give 12 / 24 / 2 = 0.25 seconds a step. A new
    // speed counts from the next start.
    delayBetweenAnimation = idealFrameRate * textureArray.size() / SpeedMultiplier;
    invoke(step, delayBetweenAnimation);
}

void FramesAnimation::PauseAnimation() {
    if (state != AnimationState::PLAYING) return;

    cancelInvoke(step);
    state = AnimationState::PAUSED;
}

void FramesAnimation::ResumeAnimation() {
    if (state != AnimationState::PAUSED || isInvoking(step)) return;

    invoke(step, delayBetweenAnimation);
    state = AnimationState::PLAYING;
}

void FramesAnimation::StopAnimation() {
    cancelInvoke(step);
    state = AnimationState::NONE;
}

void FramesAnimation::RevertToInitialState() {
    indexOfTexture = 0;
    SetTextureOfIndex();
}

void FramesAnimation::SetTextureOfIndex() {
    const auto& material = useSharedMaterial ? rendererDelegate->sharedMaterial() : rendererDelegate->material();
    // `at` throws `std::out_of_range` when there are no pictures.
    material->setMainTexture(textureArray.at(indexOfTexture));
}

void FramesAnimation::AnimationProcess() {
    // The index moves on after showing, so the first step after a start shows the first picture
    // again.
    SetTextureOfIndex();
    if (++indexOfTexture < textureArray.size()) {
        invoke(step, delayBetweenAnimation);
        return;
    }

    indexOfTexture = 0;
    // Without looping nothing more is scheduled, and the state stays PLAYING.
    if (doLoopAnimation) invoke(step, delayBetweenAnimation + delayBetweenLoop);
}

}  // namespace vantu
