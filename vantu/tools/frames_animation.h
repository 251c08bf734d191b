#pragma once

#include <vector>

#include "vantu/engine_types.h"

namespace vantu {

/// Shows pictures one after another on a renderer's material.
class FramesAnimation : public Component {
public:
    enum class AnimationState { NONE, PLAYING, PAUSED };

    static void describe(TypeBuilder<FramesAnimation>& type);

    /// Starts from the first picture, but only when stopped. A run that has ended still counts as playing.
    void StartAnimation();
    void PauseAnimation();
    /// Goes on a whole step later.
    void ResumeAnimation();
    /// Leaves the picture that shows.
    void StopAnimation();
    /// Goes back to the first picture, playing or not.
    void RevertToInitialState();
    /// Shows the picture that is next in turn.
    void SetTextureOfIndex();
    /// One step.
    void AnimationProcess();

    AnimationState currentAnimationState() const { return state; }

    std::vector<Handle<Texture>> textureArray;
    Handle<Renderer> rendererDelegate;
    bool useSharedMaterial = false;
    bool doLoopAnimation = false;
    float idealFrameRate = 1.0f / 24;  ///< A step lasts this, times the number of pictures, over the speed.
    float SpeedMultiplier = 1;
    float delayBetweenLoop = 0;

private:
    AnimationState state = AnimationState::NONE;
    std::size_t indexOfTexture = 0;
    float delayBetweenAnimation = 0;
};

}  // namespace vantu
