/*
 * Plays a particle system on demand at a given place. Spawning moves and activates the object,
 * then restarts the effects in its whole subtree, while Emit throws particles from this system
 * alone.
 */
#include "quern/effects/particle_effect.h"

namespace quern {

using engine::Quaternion;
using engine::Vector3;

particleEffect::particleEffect() {
    playOnWake = false;
    loop = false;
}

void particleEffect::moveTo(Vector3 position) {
    transform().setPosition(position);
    sceneObject().setActive(true);
}

void particleEffect::playTree(engine::Transform& top) {
    if (const auto effect = top.sceneObject().getComponent<particleEffect>()) effect->restart();
    for (int i = 0; i < top.childCount(); ++i) playTree(top.child(i));
}

void particleEffect::spawn(Vector3 position) {
    moveTo(position);
    playTree(transform());
}

void particleEffect::spawn(Vector3 position, const Quaternion& rotation) {
    // The given rotation is applied on top of its own only while the effects restart; putting the
    // old one back keeps repeated spawns from adding up.
    const Quaternion own = transform().rotation();
    transform().setRotation(rotation * own);
    spawn(position);
    transform().setRotation(own);
}

void particleEffect::spawnDelayed(Vector3 position, const Quaternion& rotation, float delay) {
    invoke("spawn", delay, [this, position, rotation] { spawn(position, rotation); });
}

void particleEffect::Emit(Vector3 position, int count) {
    moveTo(position);
    emit(count);
}

}  // namespace quern
