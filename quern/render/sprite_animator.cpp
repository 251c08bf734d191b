/*
 * Gathers the animated sprites on and below its object and, while the object's animation is
 * playing, has them show the values that its clips wrote.
 */
#include "quern/render/sprite_animator.h"

#include "engine/platform/application.h"

namespace quern {

void spriteAnimator::cacheComponents() {
    componentExtended::cacheComponents();
    _animator = getComponent<engine::Animation>();
    _sprites = sceneObject().getComponentsInChildren<spriteAnimated>(true);

    if (engine::Application::isEditor()) {
        for (const auto& each : _sprites) each->editorInitialize();
    }
    if (!_animator) setEnabled(false);
}

void spriteAnimator::CheckInitialized() {
    if (!_animator) _animator = sceneObject().getComponent<engine::Animation>();
    if (_sprites.empty()) cacheComponents();
}

void spriteAnimator::UpdateAnimatedProperties() {
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        if (_sprites[i]) _sprites[i]->updateAnimatedProperties();
    }
}

void spriteAnimator::onFrame() {
    // A stopped or disabled animation leaves the sprites alone, so frames that they show by other
    // means are not overwritten.
    if (_animator && _animator->enabled() && _animator->isPlaying()) UpdateAnimatedProperties();
}

}  // namespace quern
