#pragma once

#include "engine/scene/animation.h"
#include "quern/render/sprite_animated.h"

namespace quern {

/// Lets the clips of its object's `Animation` choose the frames of the animated sprites on and below it.
class spriteAnimator : public componentExtended {
public:
    const Handle<engine::Animation>& animation() const { return _animator; }
    const std::vector<Handle<spriteAnimated>>& Sprites() const { return _sprites; }

    /// Lists the sprites anew, and disables the animator when the object has no `Animation`.
    void cacheComponents() override;
    void EditorInitialize() { cacheComponents(); }
    /// The same, unless it has found sprites already.
    void CheckInitialized();
    /// Has each sprite show what the clip wrote.
    void UpdateAnimatedProperties();

    void onFrame() override;

private:
    std::vector<Handle<spriteAnimated>> _sprites;
    Handle<engine::Animation> _animator;
};

}  // namespace quern
