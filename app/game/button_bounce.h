#pragma once

#include "engine/scene/transform.h"

namespace tovemark {

/// The wobble with which a button answers a tap. It sets the scale, so buttons rest at scale 1.
class buttonBounce {
public:
    /// The one that was still bouncing snaps back.
    void start(const engine::Handle<engine::Transform>& button);
    void stop();
    /// Moves on by one frame; at speed 1 a bounce takes two thirds of a second.
    void step(float speed);

    bool isRunning() const { return static_cast<bool>(_button); }

private:
    engine::Handle<engine::Transform> _button;
    float _timer = 0;
};

}  // namespace tovemark
