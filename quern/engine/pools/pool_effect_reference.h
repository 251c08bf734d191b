#pragma once

#include "quern/engine/pools/pool_reference.h"

namespace quern {

/// A pool of effects, as an effect spawner. Life times are the template's.
template <class T>
class poolEffectReference : public poolReferenceOf<T>, public virtual iEffectSpawner {
public:
    using poolReferenceOf<T>::poolReferenceOf;
    using poolReferenceOf<T>::spawn;
    using poolReferenceOf<T>::spawnDelayed;

    static const std::type_info& EffectType() { return typeid(iEffectSpawner); }

    engine::Handle<T> getEffect() { return this->getObject(); }
    engine::Handle<iEffect> iGetEffect() override { return getEffect().template as<iEffect>(); }

    bool oneShot() const override { return !templateEffect() || templateEffect()->oneShot(); }
    float getMinLifeTime() const override { return templateEffect() ? templateEffect()->getMinLifeTime() : 0; }
    float getMaxLifeTime() const override { return templateEffect() ? templateEffect()->getMaxLifeTime() : 0; }

private:
    engine::Handle<iEffect> templateEffect() const { return this->accessTemplate().template as<iEffect>(); }
};

/// A pool of projectile effects.
template <class T>
class poolEffectProjectileReference : public poolEffectReference<T>, public iEffectProjectileSpawner {
public:
    using poolEffectReference<T>::poolEffectReference;

    /// Throws when the template is no projectile.
    float calculateLifeTime(float distance) const override {
        return castResource<iEffectProjectile>(this->accessTemplate())->calculateLifeTime(distance);
    }
};

/// Those two references as assets, which is how a package holds them among its effects.
class pooledEffect : public engine::Asset, public poolEffectReference<iEffect> {
public:
    using poolEffectReference::poolEffectReference;
};

class pooledProjectile : public engine::Asset, public poolEffectProjectileReference<iEffectProjectile> {
public:
    using poolEffectProjectileReference::poolEffectProjectileReference;
};

}  // namespace quern
