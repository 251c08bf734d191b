/*
 * Builds the fuller spawn forms on the plainer ones that spawners implement: an angle becomes a
 * rotation about Z, a delayed spawn without a rotation gets the identity, and the intensity is
 * dropped unless a class overrides these.
 */
#include "quern/engine/pools/spawner.h"

#include "quern/geometry/radians2.h"

namespace quern {

using engine::Quaternion;
using engine::Vector3;

void iSpawner::spawn(Vector3 position, float angle) {
    spawn(position, radians2::eulerRadiansZ(angle));
}

void iSpawner::spawnDelayed(Vector3 position, float delay, float) {
    spawnDelayed(position, Quaternion::identity(), delay);
}

void iSpawner::spawnDelayed(Vector3 position, const Quaternion& rotation, float delay, float) {
    spawnDelayed(position, rotation, delay);
}

void iSpawner::spawnIntensity(Vector3 position, float) {
    spawn(position);
}

void iSpawner::spawnIntensity(Vector3 position, const Quaternion& rotation, float) {
    spawn(position, rotation);
}

}  // namespace quern
