#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/physics/physic_material.h"
#include "quern/engine/effects/projectile_lookup.h"

namespace quern {

/// The effect of touching another material, which is named by its id.
struct contactEffect {
    static void describe(engine::TypeBuilder<contactEffect>& type);

    std::string OtherMaterial;
    effectReference Effect;
};

/// An engine physic material together with the effects of hitting it.
class physicMaterialExtended : public engine::Asset, public iResource, public iBinarySerializable {
public:
    static void describe(engine::TypeBuilder<physicMaterialExtended>& type);

    /// The name of `Material`; throws without one.
    std::string id() const override { return Material->name(); }

    /// Looks its effects up.
    void Initialize();

    /// Takes the scene's ricochets, for the projectiles that it has no effect of its own for.
    void InitializeProjectileLookup(const projectileLookup& lookup) { _lookup = lookup; }

    /// Plays the effect for that kind of projectile, if there is one.
    void OnProjectileHit(int code, engine::Vector3 point, const engine::Quaternion& rotation);

    /// The effect of touching the other material; none when there is none.
    engine::Handle<iEffectSpawner> findContactEffect(const physicMaterialExtended& other);

    /// The record holds the id and the engine material's values.
    void writeBytes(binaryWriter& writer, iObject* sender) const override;
    void readBytes(binaryReader& reader, iObject* sender) override;

    engine::Handle<engine::PhysicMaterial> Material;
    float ImpactForceScale = 1;
    float DragForceScale = 1;
    bool ProjectilesBounce = true;
    std::vector<contactEffect> ContactEffects;
    std::vector<projectileEffect> ProjectileHits;

private:
    projectileLookup _lookup;
};

}  // namespace quern
