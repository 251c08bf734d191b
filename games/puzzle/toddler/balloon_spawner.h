#pragma once

#include <vector>

#include "engine/graphics/particle_system.h"
#include "quern/audio/audio_reference.h"
#include "quern/effects/particle_type.h"
#include "quern/engine/pools/pool_reference.h"
#include "quern/engine/pools/pooled_object.h"

namespace tovemark {

using engine::Handle;

/// Lets balloons rise through its camera's view, pops those that any finger touches, and counts them for
/// `balloonPopGame`.
class BalloonSpawner : public quern::componentExtended {
public:
    static constexpr int fullScore = 10;

    static void describe(engine::TypeBuilder<BalloonSpawner>& type);

    Handle<engine::Camera> SkyCamera;
    quern::poolReference Balloons;
    std::vector<Handle<engine::Sprite>> Pictures;
    engine::FloatRange Interval{0.6f, 1.1f};  ///< Seconds between two balloons.
    engine::FloatRange RiseSpeed{90, 150};
    float Radius = 105;  ///< How near a finger must come.
    quern::particleType Shreds;
    quern::audioReference PopSound;
    std::vector<quern::audioReference> CountSounds;  ///< For the first pop, the second, and so on.

private:
    struct flight {
        Handle<quern::pooledObject> balloon;
        engine::Vector2 position;  ///< Before the sway.
        float speed;
        float swayPhase;
    };

    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override;
    /// At that height, where 0 is the bottom of the screen and 1 the top.
    void launch(float height);
    void fly(flight& rising) const;
    bool isTouched(const flight& rising) const;
    void pop(const flight& rising);

    std::vector<flight> _flights;
    float _untilNext = 0;
    int _lastLane = 0;
    std::size_t _lastPicture = 0;  ///< The next balloon has another.
    int _count = 0;
};

}  // namespace tovemark
