#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace engine {

/// Pictures that are shown one after another, over and over.
class SpriteAnimation : public Asset {
public:
    static void describe(TypeBuilder<SpriteAnimation>& type);

    std::vector<Handle<Sprite>> frames;
    float fps = 12;
};

/// Loops a list of sprites on its object's sprite renderer, for as long as it is enabled:
/// `SpriteAnimator: {frames: [crow/flap_1, crow/flap_2], fps: 8}`, or with a shared `animation`.
class SpriteAnimator : public Component {
public:
    static void describe(TypeBuilder<SpriteAnimator>& type);

    /// The shared animation that it plays; with none it plays its own `frames`.
    const Handle<SpriteAnimation>& animation() const { return animation_; }
    /// Plays another animation from its start.
    void setAnimation(Handle<SpriteAnimation> animation);
    void restart() { time_ = 0; }

    void onFrame() override;

    std::vector<Handle<Sprite>> frames;
    float fps = 12;
    float speed = 1;

protected:
    void onDeactivated() override { restart(); }

private:
    Handle<SpriteAnimation> animation_;
    float time_ = 0;
};

}  // namespace engine
