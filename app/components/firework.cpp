/*
 * Moves two kinds of rocket upwards by speed times frame time and bursts them when the fuse has
 * run out. The pooled one counts its fuse down and goes back to the pool; the one in a scene
 * counts up and stays there, hidden.
 */
#include "app/components/firework.h"

#include "engine/graphics/renderer.h"
#include "quern/render/sprite_edit.h"

namespace tovemark {

using quern::rtime::delta;

void firework::describe(engine::TypeBuilder<firework>& type) {
    type.base<pooledObject>()
        .field("LaunchSpeed", &firework::LaunchSpeed)
        .field("FuseSeconds", &firework::FuseSeconds)
        .field("Burst", &firework::Burst)
        .field("BurstSound", &firework::BurstSound);
}

void firework::onSpawn() {
    // A rocket from the pool still holds the spent fuse of its last flight, and would burst on its
    // first frame without this.
    Speed = LaunchSpeed;
    _fuse = FuseSeconds;
}

void firework::onFrame() {
    transform().translate({0, Speed * delta, 0});
    // With a speed of 500 and a fuse of 1 it bursts 500 units up, or less than one frame's travel
    // beyond.
    _fuse -= delta;
    if (_fuse > 0) return;
    if (Burst.tryInitialize(this)) Burst.spawn(position3());
    if (BurstSound.tryInitialize(this)) BurstSound.play();
    deSpawn();
}

void FireworkHidden::describe(engine::TypeBuilder<FireworkHidden>& type) {
    type.field("Speed", &FireworkHidden::Speed)
        .field("FuseSeconds", &FireworkHidden::FuseSeconds)
        .field("Burst", &FireworkHidden::Burst);
}

void FireworkHidden::onFrame() {
    // Disabled one frame after the burst. Nothing here resets `Timer`, `Remove` or the enabled
    // flags, so arming it again takes all of them: with `Remove` still set, it would only disable
    // itself once more.
    if (Remove) return setEnabled(false);
    transform().translate({0, Speed * delta, 0});
    Timer += delta;
    Remove = Timer >= FuseSeconds;
    if (!Remove) return;
    if (Burst.tryInitialize(this)) Burst.spawn(position3());
    // The rocket is gone with its burst, until its owner arms it again.
    if (const auto shown = sceneObject().getComponent<engine::Renderer>()) shown->setEnabled(false);
    if (const auto edit = sceneObject().getComponent<quern::spriteEdit>()) edit->setEnabled(false);
}

}  // namespace tovemark
