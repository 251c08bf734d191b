#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"
#include "quern/core/serialization.h"
#include "quern/engine/resources/resource.h"

namespace quern {

/// Puts something into the world: an object, a sound, particles. The forms with a body fall back on the plainer ones.
/// A class that overrides some forms of `spawn` or `spawnDelayed` needs a `using` to keep the others in sight.
class iSpawner : public virtual iBinarySerializable, public virtual iResource {
public:
    /// What instances are copied from; none for a spawner without instances.
    virtual engine::Handle<engine::SceneObject> objectTemplate() const { return nullptr; }
    virtual int numInstances() const { return 0; }
    virtual engine::Handle<engine::SceneObject> getInstance(int /*index*/) const { return nullptr; }

    /// Called when all the packages of a scene are loaded.
    virtual void initializeReferences() {}

    virtual void spawn(engine::Vector3 position) = 0;
    virtual void spawn(engine::Vector3 position, const engine::Quaternion& /*rotation*/) { spawn(position); }

    /// The angle is in radians, clockwise.
    virtual void spawn(engine::Vector3 position, float angle);

    virtual void spawnDelayed(engine::Vector3 position, const engine::Quaternion& rotation, float delay) = 0;
    virtual void spawnDelayed(engine::Vector3 position, float delay, float intensity);
    virtual void spawnDelayed(engine::Vector3 position, const engine::Quaternion& rotation, float delay,
                              float intensity);

    virtual void spawnIntensity(engine::Vector3 position, float intensity);
    virtual void spawnIntensity(engine::Vector3 position, const engine::Quaternion& rotation, float intensity);
};

template <class T>
class iSpawnerOf;

/// Hears of a spawner's instances. It must unregister before it ends.
template <class T>
class iSpawnerListener {
public:
    virtual ~iSpawnerListener() = default;

    virtual void onCreateObject(iSpawnerOf<T>& spawner, T& obj) = 0;
    virtual void onDestroyObject(iSpawnerOf<T>& spawner, T& obj) = 0;
    virtual void onSpawnObject(iSpawnerOf<T>& spawner, T& obj) = 0;
};

/// A spawner that hands its instances out. Each request gives none when no instance is to be had.
template <class T>
class iSpawnerOf : public virtual iSpawner {
public:
    virtual void registerListener(iSpawnerListener<T>& listener) = 0;
    virtual void unregister(iSpawnerListener<T>& listener) = 0;

    /// The template's own `T`.
    virtual engine::Handle<T> accessTemplate() const = 0;

    /// A free instance at the template's position, not yet spawned.
    virtual engine::Handle<T> getObject() = 0;

    virtual engine::Handle<T> spawnGet(engine::Vector3 position) = 0;
    virtual engine::Handle<T> spawnGet(engine::Vector3 position, const engine::Quaternion& rotation) = 0;
    virtual engine::Handle<T> spawnGetDelayed(engine::Vector3 position, const engine::Quaternion& rotation,
                                              float delay) = 0;

    using iSpawner::spawn;
    using iSpawner::spawnDelayed;

    void spawn(engine::Vector3 position) override { spawnGet(position); }
    void spawn(engine::Vector3 position, const engine::Quaternion& rotation) override { spawnGet(position, rotation); }
    void spawnDelayed(engine::Vector3 position, const engine::Quaternion& rotation, float delay) override {
        spawnGetDelayed(position, rotation, delay);
    }
};

}  // namespace quern
