#pragma once

#include <memory>

#include "quern/engine/effects/effect.h"
#include "quern/engine/pools/pooled_object.h"

namespace quern {

/// Whether particles stay where they were emitted, or move along with their emitter.
enum class simulationSpace { world = 0, self = 1 };

/// Where around its emitter a particle starts. An arc covers the range of directions.
enum class emitterShape { point, circle, arc };

/// The settings and the timer of a flat particle emitter. As an effect, it moves to the place and emits once.
class baseEmitter2 : public pooledObject, public iEffectSpawner {
public:
    static void describe(engine::TypeBuilder<baseEmitter2>& type);

    /// Emits that many particles.
    virtual void emit(int amount) = 0;
    /// Moves there and emits the default amount.
    void emit(Vector3 position, const Quaternion& rotation);
    /// Moves the particles on by so many seconds.
    virtual void step(float delta) = 0;
    virtual void ClearParticles() = 0;

    int activeParticles() const { return _activeParticles; }
    /// Zero in self space, else its world position.
    Vector3 spawnOrigin() const;
    /// A random point of its shape.
    Vector3 getRandomSpawnOffset() const;

    // As an effect

    std::string id() const override { return name(); }
    bool oneShot() const override { return !EmitEnabled; }
    float getMinLifeTime() const override { return _minRandomLifetime; }
    float getMaxLifeTime() const override { return _maxRandomLifetime; }
    void spawn(Vector3 position) override { spawn(position, transform().localRotation()); }
    void spawn(Vector3 position, const Quaternion& rotation) override;
    void spawnDelayed(Vector3 position, const Quaternion& rotation, float delay) override;
    using iEffectSpawner::spawn;
    using iEffectSpawner::spawnDelayed;
    using pooledObject::spawn;

    Handle<engine::SceneObject> objectTemplate() const override { return pooledObject::objectTemplate(); }
    void writeBytes(binaryWriter& writer, iObject* sender) const override { pooledObject::writeBytes(writer, sender); }
    void readBytes(binaryReader& reader, iObject* sender) override { pooledObject::readBytes(reader, sender); }

    void onWake() override;
    void onFrame() override;

    bool PlayOnAwake = false;  ///< Sets `EmitEnabled` when it wakes.
    bool EmitEnabled = false;  ///< Emits by the timer.
    std::shared_ptr<iRandomNumberGenerator> randomizer;

protected:
    /// Its own random source, or else the shared one.
    iRandomNumberGenerator& random() const;

    float _emitRate = 1;   ///< Emissions a second; at most one in a frame.
    int _defaultEmit = 1;  ///< Particles in an emission.
    int _activeParticles = 0;
    int _maxParticles = 256;
    float _minRandomLifetime = 1;
    float _maxRandomLifetime = 1;
    float _minRandomSpeed = 1;
    float _maxRandomSpeed = 10;
    float _minRandomDirection = 0;  ///< Degrees, clockwise from up.
    float _maxRandomDirection = 360;
    float _directionAngleOffset = 0;  ///< Radians.
    float _startRotation = 0;         ///< Degrees, clockwise.
    float _minRandomAngularVelocity = 0;
    float _maxRandomAngularVelocity = 0;
    Vector2 _startForce{0, 1};  ///< Added to the starting velocity.
    float _zOverLifeTime = 0;
    simulationSpace _simulationSpace = simulationSpace::self;
    float _gravityMultiplier = 1;
    Vector2 _force;
    float _damping = 0;
    bool _overrideDirectionOnEmit = false;  ///< Particles fly, or face, as the emitter is turned.
    bool _overrideRotationOnEmit = false;

private:
    float _emitTimer = 0;
    emitterShape _emitterShape = emitterShape::circle;
    float _emitterRadius = 0.5f;
    Vector3 _emitOffset;
    bool _lockZ = false;
};

}  // namespace quern
