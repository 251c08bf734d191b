#pragma once

#include "quern/engine/pools/pooled_object.h"

namespace quern {
class spriteAnimated;
}

namespace tovemark {

/// Something that flies at the windscreen, and sticks there until it is wiped away.
class WindscreenDirt : public quern::pooledObject {
public:
    /// Fades it by that much; true when it is gone.
    bool Whipe(float amount);

    void cacheComponents() override;

protected:
    /// Spawns it whole and in flight, at that local height and depth.
    void launch(float y, float z, engine::Vector3 velocity);
    void fly();
    /// Ends the flight at that local height.
    void stopAt(float y);
    /// Spreads out on the glass; false when it has no such animation.
    bool splat();

    engine::Vector3 _velocity;

private:
    static constexpr float freshAmount = 1.2f;

    engine::Handle<quern::spriteAnimated> _sprite;
    float _removed = freshAmount;  ///< What is left of it.
};

/// Falls from a bird, just in front of the windscreen.
class BirdShit : public WindscreenDirt {
public:
    using WindscreenDirt::spawn;
    void spawn() override;

private:
    void onFrame() override;
};

/// Flies up from a puddle, in the camera's space.
class MudSplash : public WindscreenDirt {
public:
    using WindscreenDirt::spawn;
    void spawn() override;

private:
    void onFrame() override;
};

}  // namespace tovemark
