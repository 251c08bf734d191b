/*
 * Maps a projectile code to its ricochet effect and spawns that at the point of impact. The
 * overload for a raycast hit only unpacks the point and the normal for the other one.
 */
#include "quern/engine/effects/projectile_lookup.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace quern {

void projectileEffect::describe(engine::TypeBuilder<projectileEffect>& type) {
    type.field("Code", &projectileEffect::Code).field("Effect", &projectileEffect::Effect);
}

void projectileLookup::describe(engine::TypeBuilder<projectileLookup>& type) {
    type.field("Ricochets", &projectileLookup::Ricochets);
}

void projectileLookup::Initialize() {
    for (projectileEffect& ricochet : Ricochets) ricochet.Effect.tryInitialize();
}

void projectileLookup::OnRicochet(int code, const engine::RaycastHit& hit) {
    OnRicochet(code, hit.point, hit.normal);
}

void projectileLookup::OnRicochet(int code, engine::Vector3 point, engine::Vector3 normal) {
    const auto found = std::ranges::find(Ricochets, code, &projectileEffect::Code);
    // The rotation takes world up onto the normal, so a surface that faces straight up leaves the
    // effect unturned.
    if (found != Ricochets.end()) found->Effect.spawn(point, engine::Quaternion::fromTo(engine::Vector3::up(), normal));
}

}  // namespace quern
