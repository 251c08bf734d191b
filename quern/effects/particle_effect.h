#pragma once

#include "engine/graphics/particle_system.h"
#include "quern/engine/effects/effect.h"

namespace quern {

/// A particle system that a package lists as an effect; its id is its name. It has the system's settings, but waits
/// to be spawned and does not loop. One copy serves all spawns, since its particles stay where they were thrown.
/// The `particleEffect`s of its children play along.
class particleEffect : public engine::ParticleSystem, public iEffectSpawner {
public:
    particleEffect();

    std::string id() const override { return name(); }
    engine::Handle<engine::SceneObject> objectTemplate() const override { return &sceneObject(); }

    bool oneShot() const override { return !loop; }
    float getMinLifeTime() const override { return lifetime.min; }
    float getMaxLifeTime() const override { return lifetime.max; }

    using iEffectSpawner::spawn;
    using iEffectSpawner::spawnDelayed;

    /// Plays a round at that place in the world.
    void spawn(engine::Vector3 position) override;
    void spawn(engine::Vector3 position, const engine::Quaternion& rotation) override;
    void spawnDelayed(engine::Vector3 position, const engine::Quaternion& rotation, float delay) override;

    /// Throws out that many particles there.
    void Emit(engine::Vector3 position, int count);

    /// It has no binary record; these throw.
    void writeBytes(binaryWriter&, iObject*) const override { throw notImplementedError(); }
    void readBytes(binaryReader&, iObject*) override { throw notImplementedError(); }

private:
    void moveTo(engine::Vector3 position);
    static void playTree(engine::Transform& top);
};

}  // namespace quern
