#pragma once

#include "quern/audio/audio_reference.h"
#include "quern/effects/particle_type.h"
#include "quern/engine/pools/pooled_object.h"

namespace tovemark {

/// A pooled rocket that rises from where it is spawned, bursts, and returns to its pool.
class firework : public quern::pooledObject {
public:
    static void describe(engine::TypeBuilder<firework>& type);

    void onSpawn() override;

    float LaunchSpeed = 500;  ///< What `Speed` is at each launch, in units per second.
    float Speed = 0;
    float FuseSeconds = 1;
    quern::particleType Burst;
    quern::audioReference BurstSound;

private:
    void onFrame() override;

    float _fuse = 0;
};

/// A rocket that lies in a scene: it rises while enabled, bursts once, and is armed again through its fields.
class FireworkHidden : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<FireworkHidden>& type);

    float Speed = 500;
    float FuseSeconds = 1;
    float Timer = 0;      ///< Seconds since the launch.
    bool Remove = false;  ///< It has burst.
    quern::particleType Burst;

private:
    void onFrame() override;
};

}  // namespace tovemark
