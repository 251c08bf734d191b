/*
 * Takes sprites from a pool, dresses and launches them, and moves them in each step until their
 * time or animation ends. The set-up runs once, on the first frame or at the first emission,
 * whichever comes first. An emission uses an idle particle of its own, then a newly borrowed one,
 * then one still in flight. A particle that ends is despawned but stays reserved in the list for
 * reuse, until the emitter is cleared or destroyed.
 */
#include "quern/effects/sprite_particle_emitter.h"

#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "quern/engine/pools/pool_collector.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/engine/resources/resource_package.h"
#include "quern/engine/sprites/sprite_database.h"
#include "quern/geometry/radians2.h"

namespace quern {

namespace {

/// The entry after the one that was used last.
template <class T>
const T& nextInTurn(const std::vector<T>& list, int& lastIndex) {
    // With three entries, a last index of 1 gives 2 and then 0. An index left beyond the end of a
    // shrunken list goes back to 0 too. The list must not be empty.
    lastIndex = lastIndex + 1 < std::ssize(list) ? lastIndex + 1 : 0;
    return list[lastIndex];
}

/// Its own flag, which a hidden emitter leaves alone.
bool isLive(const Handle<spriteParticle>& particle) {
    return particle && particle->sceneObject().activeSelf();
}

bool survives(spriteParticle& particle, float delta) {
    // An animated particle ends when its component is disabled; its `LifeTime` isn't counted down.
    if (particle.HasAnimation()) return particle.enabled();
    particle.LifeTime -= delta;
    return particle.LifeTime > 0;
}

}  // namespace

void spriteParticleEmitter::describe(engine::TypeBuilder<spriteParticleEmitter>& type) {
    type.base<baseEmitter2>()
        .alias("SpriteParticleEmitter")
        .field("sprites", &spriteParticleEmitter::_spriteIds)
        .field("pool", &spriteParticleEmitter::_particlePoolId)
        .field("tint", &spriteParticleEmitter::DefaultTint)
        .field("animation", &spriteParticleEmitter::DefaultAnimation)
        .field("flags", &spriteParticleEmitter::_flags)
        .field("clockwiseWinding", &spriteParticleEmitter::_clockwiseWinding)
        .field("overrideWinding", &spriteParticleEmitter::_overrideWindingOnEmit)
        .field("subEmitters", &spriteParticleEmitter::_subEmittersIds)
        .field("subIntervals", &spriteParticleEmitter::_subEmitterIntervals);
}

void spriteParticleEmitter::startUp() {
    // The flag is set before the work, so a start-up that finds no sprites isn't tried again.
    if (std::exchange(_started, true)) return;

    for (const std::string& id : _spriteIds) {
        if (const auto type = spriteDatabase::singleton ? spriteDatabase::singleton->findSprite(id) : nullptr) {
            _spriteTypes.push_back(type);
        } else {
            engine::logWarning("Couldn't find sprite " + id);
        }
    }
    if (_spriteTypes.empty()) {
        engine::logWarning("No sprites in SpriteParticleEmitter " + name());
        setEnabled(false);
        return;
    }

    _particlePool = poolCollector::singleton->findPool(_particlePoolId);
    Initialize();
}

void spriteParticleEmitter::Initialize() {
    findSubEmitters([](const std::string& id) { return resourceDatabase::singleton->tryFindEffect(id); });
}

void spriteParticleEmitter::InitializeFromPackage(const resourcePackage& package) {
    // A package without effects leaves the handle empty, which is then reported as not found.
    findSubEmitters([&](const std::string& id) {
        Handle<iEffectSpawner> effect;
        if (package.effects()) package.effects()->tryFind(id, effect);
        return effect;
    });
}

void spriteParticleEmitter::findSubEmitters(
    const std::function<Handle<iEffectSpawner>(const std::string&)>& findEffect) {
    _subEmitters.clear();
    for (const std::string& id : _subEmittersIds) {
        const Handle<iEffectSpawner> effect = findEffect(id);
        if (const auto emitter = effect.as<spriteParticleEmitter>()) {
            _subEmitters.push_back(emitter);
            // Fills up only what is missing: three emitters with one given interval get two more.
            // `giveSubEmitter` uses one index for both lists, so there must be an interval for
            // each emitter.
            if (_subEmitterIntervals.size() < _subEmitters.size())
                _subEmitterIntervals.push_back(emitter->getMinLifeTime());
        } else if (effect) {
            engine::logWarning("Couldn't type-cast sub emitter \"" + id + "\" to a SpriteParticleEmitter.");
        } else {
            engine::logWarning("Couldn't find sub emitter: " + id);
        }
    }
}

void spriteParticleEmitter::emit(int amount) {
    // The whole burst shares one origin; `place` adds a random offset for each particle.
    const Vector3 origin = spawnOrigin();
    for (int i = 0; i < amount; ++i) EmitOne(origin, DefaultTint, DefaultAnimation);
}

Handle<spriteParticle> spriteParticleEmitter::EmitOne(Vector3 origin, engine::Color32 tint, int animation) {
    // Code may emit before the first frame, so the set-up is started from here as well.
    startUp();
    std::erase(_spriteTypes, nullptr);  // Their atlas may have been unloaded.
    // The types are checked first, so that no particle is borrowed that couldn't be dressed, and
    // because `nextInTurn` needs an entry.
    const Handle<spriteParticle> particle = _spriteTypes.empty() ? nullptr : GetFreeParticle();
    if (!particle) return {};

    // A live particle is being taken over and was counted before. This has to come before `place`,
    // which spawns the particle.
    if (!isLive(particle)) ++_activeParticles;
    dress(*particle, nextInTurn(_spriteTypes, _lastSpriteIndex), tint, animation);
    // Needs `dress` first, as it reads the length of the animation that was started there.
    setLifeTime(*particle);
    // Otherwise a reused particle may keep an old value, which `advance` ignores under the same
    // condition.
    if (_maxRandomAngularVelocity > 0) {
        particle->AngularVelocity = random().range(_minRandomAngularVelocity, _maxRandomAngularVelocity);
    }
    place(*particle, origin);
    particle->Velocity = startVelocity();
    giveSubEmitter(*particle);
    return particle;
}

Handle<spriteParticle> spriteParticleEmitter::GetFreeParticle() {
    // An empty handle isn't live either, so it would be taken for an idle particle below.
    std::erase(_particles, nullptr);
    if (const auto idle = std::ranges::find_if_not(_particles, isLive); idle != _particles.end()) return *idle;
    if (const auto borrowed = borrowParticle()) return borrowed;
    return _particles.empty() ? nullptr : nextInTurn(_particles, _lastFetchIndex);
}

Handle<spriteParticle> spriteParticleEmitter::borrowParticle() {
    if (!_particlePool || std::ssize(_particles) >= _maxParticles) return {};

    const Handle<iPooled> instance = _particlePool->getObject();
    const auto particle = instance.as<spriteParticle>();
    if (!particle) {
        // Particles lose their lease when they spawn or despawn. An object of another class does
        // neither here, so its lease is ended by hand.
        if (instance) instance->setLeased(false);
        return {};
    }
    if (particle->reserved()) return {};  // A pool that recycles by force lends what is in use.

    // Despawning ends the lease and makes the particle idle. The reservation then keeps
    // `isRecycable` false, although the particle is inactive.
    particle->deSpawn();
    particle->setReserved(true);
    return _particles.emplace_back(particle);
}

void spriteParticleEmitter::dress(spriteParticle& particle, const Handle<spriteType>& type, engine::Color32 tint,
                                  int animation) {
    // A reused particle still has the clocks of its last flight.
    particle.Reset();
    particle.setType(type);
    particle.setFlags(_flags);
    particle.setTint(tint);
    // An emitter turned 30 degrees counter-clockwise has an up vector with x = -0.5, which gives
    // false. Upright, x is 0 and gives true.
    particle.setClockwiseWinding(_overrideWindingOnEmit ? transform().up().x >= 0 : _clockwiseWinding);

    const int count = static_cast<int>(type->animations().size());
    if (count == 0) return;
    if (animation < 0) animation = count > 1 ? random().range(0, count - 1) : 0;
    particle.playAnim(animation);
}

void spriteParticleEmitter::setLifeTime(spriteParticle& particle) {
    const float animationTime = particle.HasAnimation() ? particle.CurrentAnimation()->getTotalTime() : 1;
    if (_maxRandomLifetime <= 0) {
        particle.LifeTime = animationTime;
        particle.setAnimationSpeedScale(1);
        return;
    }

    const bool varies = _maxRandomLifetime > _minRandomLifetime;
    particle.LifeTime = varies ? random().range(_minRandomLifetime, _maxRandomLifetime) : _maxRandomLifetime;
    // Fits the animation to the longest lifetime, whatever was drawn above: 2 seconds of animation
    // and a maximum of 4 give a speed of 0.5.
    particle.setAnimationSpeedScale(animationTime / _maxRandomLifetime);
}

void spriteParticleEmitter::place(spriteParticle& particle, Vector3 origin) {
    const bool follows = _simulationSpace == simulationSpace::self;
    engine::Transform& pose = particle.transform();
    // The parent comes first, as the local pose set below is relative to it. In the emitter's own
    // space the particle starts at the emitter plus the offset, and `origin` isn't used. Without a
    // parent the local position is the world position.
    pose.setParent(follows ? &transform() : nullptr, false);
    pose.setLocalPosition((follows ? Vector3{} : origin) + getRandomSpawnOffset());

    const Quaternion turn = radians2::eulerDegreesZ(_startRotation);
    pose.setLocalRotation(_overrideRotationOnEmit ? transform().localRotation() * turn : turn);
    particle.Rotation2D = _startRotation;
    // Spawned only when sprite, parent and pose are set, so that it doesn't show up at its old
    // place.
    particle.spawn();
}

Vector3 spriteParticleEmitter::startVelocity() const {
    Vector2 flat = _startForce;
    if (_maxRandomSpeed > 0) {
        const float degrees = _maxRandomDirection > 0 ? random().range(_minRandomDirection, _maxRandomDirection) : 0;
        // The offset is in radians but the drawn direction in degrees, so only the latter is
        // converted: 90 adds about 1.57.
        const Vector2 direction = radians2::toVector(radians::wrap(_directionAngleOffset + degrees * mathr::degToRad));
        flat += direction * random().range(_minRandomSpeed, _maxRandomSpeed);
    }

    const Vector3 velocity{flat.x, flat.y, _zOverLifeTime};
    // Turns the start force and the z speed as well, since both are already part of the velocity.
    return _overrideDirectionOnEmit ? transform().localRotation() * velocity : velocity;
}

void spriteParticleEmitter::giveSubEmitter(spriteParticle& particle) {
    // A reused particle may still hold the sub-emitter of its last flight.
    particle.SubEmitter = nullptr;
    if (!UseSubEmitters()) return;

    const int index = random().range(0, static_cast<int>(_subEmitters.size()) - 1);
    particle.SubEmitter = _subEmitters.at(index);
    particle.SubInterval = _subEmitterIntervals.at(index);
}

void spriteParticleEmitter::step(float delta) {
    // When no time has passed, nothing moves or ends and the count stays as it is.
    if (delta <= 0) return;

    // By index, as a sub-emitter may lead back here and add to the list.
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        // A copy of the handle, because a reference into the list would dangle once the list
        // grows.
        const Handle<spriteParticle> particle = _particles[i];
        if (!isLive(particle)) continue;

        if (survives(*particle, delta)) {
            advance(*particle, delta);
        } else {
            particle->deSpawn();
        }
    }
    // Counted afresh, as particles may have both ended and been emitted during the loop.
    _activeParticles = static_cast<int>(std::ranges::count_if(_particles, isLive));
}

void spriteParticleEmitter::advance(spriteParticle& particle, float delta) {
    // Damping works on the velocity that already includes this step's acceleration, and the move
    // uses the result. With no acceleration, a speed of 10, a damping of 0.5 and a delta of 0.1
    // give 9.5 and a move of 0.95.
    particle.Velocity += (engine::Physics::gravity() * _gravityMultiplier + Vector3(_force)) * delta;
    particle.Velocity -= particle.Velocity * (_damping * delta);
    MoveParticle(particle, delta);

    if (_maxRandomAngularVelocity > 0) {
        particle.Rotation2D += particle.AngularVelocity * delta;
        particle.transform().setLocalRotation(radians2::eulerDegreesZ(particle.Rotation2D));
    }
    if (const auto subEmitter = particle.SubEmitter) {
        particle.SubTimer += delta;
        if (particle.SubTimer > particle.SubInterval) subEmitter->emit(particle.position3(), particle.rotation());
    }
}

void spriteParticleEmitter::MoveParticle(spriteParticle& particle, float delta) {
    // The position is local, so a particle with the emitter as its parent is also carried along
    // when the emitter moves.
    particle.transform().setLocalPosition(particle.transform().localPosition() + particle.Velocity * delta);
}

void spriteParticleEmitter::ClearParticles() {
    for (const auto& particle : _particles) {
        // Detached before the release, so that the particles don't go back as children of this
        // emitter.
        if (particle) particle->transform().setParent(nullptr, false);
    }
    releaseParticles();
}

void spriteParticleEmitter::releaseParticles() {
    // The list is emptied before the loop, so whatever a despawn sets off no longer finds these
    // particles in it.
    for (const auto& particle : std::exchange(_particles, {})) {
        if (!particle) continue;
        // With the reservation gone first, the particle is recyclable as soon as it turns
        // inactive.
        particle->setReserved(false);
        particle->deSpawn();
    }
    _activeParticles = 0;
}

}  // namespace quern
