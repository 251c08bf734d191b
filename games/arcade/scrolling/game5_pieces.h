#pragma once

#include "quern/engine/component_extended.h"
#include "quern/engine/pools/pooled_object.h"

namespace quern {
class sprite;
class spriteType;
}  // namespace quern

namespace tovemark {

using engine::Handle;

/// Something in the way, which a touch knocks spinning off the screen.
class Game5Obstacle : public quern::pooledObject {
public:
    static void describe(engine::TypeBuilder<Game5Obstacle>& type);

    static constexpr float Gravity = 3000;  ///< Units per second squared, downwards.
    static constexpr float BlinkInterval = 0.1f;

    void cacheComponents() override;
    using pooledObject::spawn;
    void spawn() override;
    /// Flies off with this velocity, blinking, and goes back to its pool 2 s later.
    void Hit(engine::Vector2 vel);

    float RadiusSquared() const { return _radsqr; }
    bool IsHit() const { return _hit; }

    float radius = 10;  ///< Of contact.

private:
    void onFrame() override;

    bool _hit = false;
    Handle<quern::sprite> _sprite;
    float _blinkTimer = 0;  ///< Neither a spawn nor a hit resets it.
    float _timer = 0;
    engine::Vector3 _velocity;
    float _radsqr = 100;
};

/// A star or a life to pick up.
class Game5Pickup : public quern::pooledObject {
public:
    enum class PickupType { Normal = 0, Triple = 1, Super = 2, Life = 3 };

    static void describe(engine::TypeBuilder<Game5Pickup>& type);

    PickupType Pickup = PickupType::Normal;
};

/// A wheel that turns as fast as it rolls.
class Game5Wheel : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<Game5Wheel>& type);

    /// Rolls at this many units a second; a negative speed turns it the other way.
    void setSpeed(float v);
    float rotationSpeed() const { return _rotSpeed; }

    float Radius = 50;

private:
    void onFrame() override;

    float _rotSpeed = 0;  ///< Degrees a second; negative is clockwise.
};

/// A trampoline that throws the crow once, and shows its bounce picture for a moment.
class Trampoline : public quern::pooledObject {
public:
    static void describe(engine::TypeBuilder<Trampoline>& type);

    void cacheComponents() override;
    using pooledObject::spawn;
    void spawn() override;
    void SetFrames(const Handle<quern::spriteType>& staticFrame, const Handle<quern::spriteType>& bounceFrame);
    /// Shows the bounce picture for 0.1 s, again from the start when it is bouncing already.
    void Bounce();
    bool Bounced() const { return _bounced; }

    Handle<quern::spriteType> StaticFrame;
    Handle<quern::spriteType> BounceFrame;

private:
    void onFrame() override;

    Handle<quern::sprite> _sprite;
    float _bounceTimer = 0;
    bool _bounced = false;
};

}  // namespace tovemark
