#pragma once

#include "quern/engine/pools/pooled_object.h"
#include "quern/render/sprite_animated.h"

namespace quern {

class spriteParticleEmitter;

/// A pooled sprite that an emitter moves. Its template needs no settings but a layer.
class spriteParticle : public spriteAnimated, public virtual iPooled {
public:
    /// Sets both of its clocks to 0.
    void Reset() { LifeTime = SubTimer = 0; }

    std::int64_t uniqueIndex() const final { return _uniqueIndex; }
    void setUniqueIndex(std::int64_t value) final { _uniqueIndex = value; }
    bool reserved() const final { return _reserved; }
    void setReserved(bool value) final { _reserved = value; }
    bool isLeased() const final { return _leased; }
    void setLeased(bool value) final { _leased = value; }
    bool isRecycable() const final { return !active() && !_reserved; }
    std::uint8_t priority() const final { return 128; }

    void spawn() final {
        _leased = false;
        spriteAnimated::spawn();
    }
    void spawn(Vector2 position) final { spriteAnimated::spawn(position); }
    void spawn(Vector3 position) final { spriteAnimated::spawn(position); }
    void spawn(float delay) final { spriteAnimated::spawn(delay); }
    void deSpawn() final {
        _leased = false;
        spriteAnimated::deSpawn();
    }

    Vector3 Velocity;
    float LifeTime = 0;    ///< Seconds left. One with an animation lives until that ends instead.
    float Rotation2D = 0;  ///< Degrees, clockwise.
    float AngularVelocity = 0;
    Handle<spriteParticleEmitter> SubEmitter;  ///< Emits from it in every step, once `SubTimer` is past `SubInterval`.
    float SubTimer = 0;
    float SubInterval = 0.2f;

private:
    std::int64_t _uniqueIndex = 0;
    bool _reserved = false;
    bool _leased = false;
};

}  // namespace quern
