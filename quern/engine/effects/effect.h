#pragma once

#include "quern/engine/pools/spawner.h"

namespace quern {

/// A spawned effect. A pool whose template is one counts among its package's effects.
class iEffect {
public:
    virtual ~iEffect() = default;

    /// Whether it ends by itself.
    virtual bool oneShot() const = 0;

    /// In seconds.
    virtual float getMinLifeTime() const = 0;
    virtual float getMaxLifeTime() const = 0;
};

/// An effect that travels.
class iEffectProjectile : public virtual iEffect {
public:
    /// The seconds that it takes for that many world units.
    virtual float calculateLifeTime(float distance) const = 0;
};

/// What a package keeps as an effect. A class needs only `id`, `spawn`, `spawnDelayed` and its binary record.
class iEffectSpawner : public virtual iSpawner {
public:
    /// Whether its effects end by themselves.
    virtual bool oneShot() const { return true; }

    /// An instance to spawn by hand; none for a spawner without instances.
    virtual engine::Handle<iEffect> iGetEffect() { return nullptr; }

    /// In seconds.
    virtual float getMinLifeTime() const { return 0; }
    virtual float getMaxLifeTime() const { return 0; }
    float getAvarageLifeTime() const { return getMinLifeTime() + (getMaxLifeTime() - getMinLifeTime()) * 0.5f; }

    virtual void spawnDirection(engine::Vector3 position, engine::Vector3 /*direction*/) { spawn(position); }
    virtual void spawnDuration(engine::Vector3 position, float /*duration*/) { spawn(position); }
};

/// A spawner of effects that travel.
class iEffectProjectileSpawner : public virtual iEffectSpawner {
public:
    virtual float calculateLifeTime(float distance) const = 0;
};

}  // namespace quern
