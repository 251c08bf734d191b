#pragma once

// The small pooled things on and above the road.

#include "quern/audio/audio_reference.h"
#include "quern/engine/pools/pool_reference.h"

namespace tovemark {

class MudPuddle : public quern::pooledObject {};

class StarPickup : public quern::pooledObject {};

/// A prop that bobs up and down while the road carries it.
class PropBuoyancy : public quern::pooledObject {
public:
    static void describe(engine::TypeBuilder<PropBuoyancy>& type);

    /// Starts bobbing around that place in the world. Call it after parenting.
    void Init(engine::Vector3 position);

    double BobSpeed = 5;  ///< Radians per second.
    float BobAmount = 0.25f;
    float CurrentSin = 0;

private:
    void onFrame() override;

    engine::Vector3 _pos;
    engine::Vector3 _upVector = engine::Vector3::up();
    double _bob = 0;
    engine::Handle<engine::Transform> _parent;
};

/// Flies across the road from the left, and lets one dropping go over its middle.
class Bird : public quern::pooledObject {
public:
    static void describe(engine::TypeBuilder<Bird>& type);

    using pooledObject::spawn;
    void spawn() override;

    float SpeedX = 2;
    float EndX = 20;
    quern::poolReference Poop;
    quern::audioReference BirdOnVisibleSfx;

private:
    void onWake() override;
    void onEnterView() override { BirdOnVisibleSfx.play(); }
    void onFrame() override;

    float _anchorY = 0;
    double _freq = 1;  ///< Wing beats per second.
    int _pooped = 0;
};

}  // namespace tovemark
