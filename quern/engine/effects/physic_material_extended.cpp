/*
 * Chooses the effect for a projectile hit or for contact with another material, and stores the
 * engine material's friction and bounce values as a binary record. A hit looks through the
 * material's own entries first and then falls back to the scene's ricochets. Those are held as a
 * copy, so later changes to the scene's list show only after another call of
 * `InitializeProjectileLookup`.
 */
#include "quern/engine/effects/physic_material_extended.h"

#include <algorithm>

#include "quern/core/binary_stream.h"

namespace quern {
namespace {

constexpr int recordVersion = 1;

}  // namespace

void contactEffect::describe(engine::TypeBuilder<contactEffect>& type) {
    type.field("OtherMaterial", &contactEffect::OtherMaterial).field("Effect", &contactEffect::Effect);
}

void physicMaterialExtended::describe(engine::TypeBuilder<physicMaterialExtended>& type) {
    using Self = physicMaterialExtended;
    type.field("Material", &Self::Material)
        .field("ImpactForceScale", &Self::ImpactForceScale)
        .field("DragForceScale", &Self::DragForceScale)
        .field("ProjectilesBounce", &Self::ProjectilesBounce)
        .field("ContactEffects", &Self::ContactEffects)
        .field("ProjectileHits", &Self::ProjectileHits);
}

void physicMaterialExtended::Initialize() {
    for (contactEffect& contact : ContactEffects) contact.Effect.tryInitialize();
    for (projectileEffect& hit : ProjectileHits) hit.Effect.tryInitialize();
}

void physicMaterialExtended::OnProjectileHit(int code, engine::Vector3 point, const engine::Quaternion& rotation) {
    // The first entry with the code wins. It counts as a match even if its effect cannot be found,
    // and then no ricochet plays in its place.
    const auto own = std::ranges::find(ProjectileHits, code, &projectileEffect::Code);
    if (own != ProjectileHits.end()) {
        own->Effect.spawn(point, rotation);
    } else if (ProjectilesBounce) {
        // The rotated up axis serves as the surface normal; any turn about that axis is not passed
        // on.
        _lookup.OnRicochet(code, point, rotation * engine::Vector3::up());
    }
}

engine::Handle<iEffectSpawner> physicMaterialExtended::findContactEffect(const physicMaterialExtended& other) {
    // Entries are compared with the other material's `id()`, so `other` needs its `Material` set.
    const auto found = std::ranges::find(ContactEffects, other.id(), &contactEffect::OtherMaterial);
    return found == ContactEffects.end() ? nullptr : found->Effect.effect();
}

void physicMaterialExtended::writeBytes(binaryWriter& writer, iObject*) const {
    writer.writeInt32(recordVersion);
    writer.writeString(id());
    writer.writeInt32(static_cast<int>(Material->bounceCombine()));
    writer.writeFloat(Material->bounciness());
    writer.writeFloat(Material->dynamicFriction());
    writer.writeInt32(static_cast<int>(Material->frictionCombine()));
    writer.writeFloat(Material->staticFriction());
}

void physicMaterialExtended::readBytes(binaryReader& reader, iObject*) {
    // Thrown before anything is assigned, so the object keeps its name and material.
    if (reader.readInt32() != recordVersion) throw std::runtime_error("Unsupported version of a physic material.");
    setName(reader.readString());

    // A new material is made instead of changing the current one, which other handles may share.
    // It needs the name as well, because `id()` reads it from there and not from the asset.
    Material = engine::create<engine::PhysicMaterial>();
    Material->setName(name());
    Material->setBounceCombine(static_cast<engine::PhysicMaterialCombine>(reader.readInt32()));
    Material->setBounciness(reader.readFloat());
    Material->setDynamicFriction(reader.readFloat());
    Material->setFrictionCombine(static_cast<engine::PhysicMaterialCombine>(reader.readInt32()));
    Material->setStaticFriction(reader.readFloat());
}

}  // namespace quern
