/*
 * Each frame, shows the sprite due at the current time on the object's sprite renderer, then moves
 * the time on and wraps it. A shared animation replaces both the frames and the rate of the
 * component itself.
 */
#include "engine/graphics/sprite_animator.h"

#include <algorithm>

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace engine {

void SpriteAnimation::describe(TypeBuilder<SpriteAnimation>& type) {
    type.field("frames", &SpriteAnimation::frames).field("fps", &SpriteAnimation::fps);
}

void SpriteAnimator::describe(TypeBuilder<SpriteAnimator>& type) {
    type.field("frames", &SpriteAnimator::frames)
        .field("fps", &SpriteAnimator::fps)
        .field("animation", &SpriteAnimator::animation_)
        .field("speed", &SpriteAnimator::speed);
}

void SpriteAnimator::setAnimation(Handle<SpriteAnimation> animation) {
    animation_ = std::move(animation);
    restart();
}

void SpriteAnimator::onFrame() {
    const std::vector<Handle<Sprite>>& sprites = animation_ ? animation_->frames : frames;
    const float rate = animation_ ? animation_->fps : fps;
    const Handle<SpriteRenderer> renderer = sceneObject().getComponent<SpriteRenderer>();
    // Returning here also leaves the time standing, and keeps a zero rate out of the division
    // below.
    if (sprites.empty() || rate <= 0 || !renderer) return;

    const int count = static_cast<int>(sprites.size());
    // The clamp matters when the list or rate changed since the time was wrapped.
    renderer->setSprite(sprites[std::clamp(toInt(time_ * rate), 0, count - 1)]);
    // Four frames at 8 per second loop every 0.5 s; at 0.3 s, 0.3 * 8 = 2.4 picks frame 2.
    time_ = repeat(time_ + Time::delta() * speed, count / rate);
}

}  // namespace engine
