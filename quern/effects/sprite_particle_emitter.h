#pragma once

#include <functional>

#include "quern/effects/base_emitter2.h"
#include "quern/effects/sprite_particle.h"

namespace quern {

class pool;
class resourcePackage;

/// An emitter of sprites, which it borrows from a pool and keeps until it is cleared.
class spriteParticleEmitter : public baseEmitter2 {
public:
    static void describe(engine::TypeBuilder<spriteParticleEmitter>& type);

    void emit(int amount) override;
    using baseEmitter2::emit;
    /// Emits one particle; a negative animation means any. When all are in use they are taken in turn.
    /// None when it has no sprite type, pool or room.
    virtual Handle<spriteParticle> EmitOne(Vector3 origin, engine::Color32 tint, int animation);
    void step(float delta) override;
    virtual void MoveParticle(spriteParticle& particle, float delta);
    /// Gives all particles back to the pool.
    void ClearParticles() override;

    /// Looks its sub-emitters up in all packages, or in one.
    void Initialize();
    void InitializeFromPackage(const resourcePackage& package);
    bool UseSubEmitters() const { return !_subEmitters.empty(); }
    /// What every particle gets.
    spriteFlags Flags() const { return _flags; }
    void setFlags(spriteFlags flags) { _flags = flags; }

    void onFirstFrame() override { startUp(); }
    void onDestroy() override { releaseParticles(); }

    engine::Color32 DefaultTint = engine::Color32::white();
    int DefaultAnimation = -1;

private:
    void startUp();
    void findSubEmitters(const std::function<Handle<iEffectSpawner>(const std::string&)>& findEffect);
    Handle<spriteParticle> GetFreeParticle();
    Handle<spriteParticle> borrowParticle();
    void releaseParticles();

    void dress(spriteParticle& particle, const Handle<spriteType>& type, engine::Color32 tint, int animation);
    void setLifeTime(spriteParticle& particle);
    void place(spriteParticle& particle, Vector3 origin);
    Vector3 startVelocity() const;
    void giveSubEmitter(spriteParticle& particle);
    void advance(spriteParticle& particle, float delta);

    std::vector<std::string> _spriteIds;  ///< Used in turn.
    std::string _particlePoolId;
    std::vector<std::string> _subEmittersIds;
    std::vector<float> _subEmitterIntervals;  ///< Those left out are the sub-emitters' shortest lifetimes.
    spriteFlags _flags = spriteFlags::defaultFlags;
    bool _clockwiseWinding = true;
    bool _overrideWindingOnEmit = false;  ///< Particles are mirrored while the emitter leans left.

    bool _started = false;
    std::vector<Handle<spriteType>> _spriteTypes;
    std::vector<Handle<spriteParticleEmitter>> _subEmitters;
    Handle<pool> _particlePool;
    std::vector<Handle<spriteParticle>> _particles;
    int _lastFetchIndex = -1;
    int _lastSpriteIndex = -1;
};

}  // namespace quern
