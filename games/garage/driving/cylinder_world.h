#pragma once

#include "engine/physics/collider.h"
#include "quern/engine/component_extended.h"

namespace tovemark {

/// The road: a cylinder round the world's x axis, whose top turns towards the camera with all that stands on it.
class CylinderWorld : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<CylinderWorld>& type);

    /// Works out the turn rate. The `TargetSpeed` of that moment is built into it, and the goal's place relies on that.
    void Init();
    void Rotate(float degrees) { transform().rotate({degrees, 0, 0}); }

    void cacheComponents() override;

    float Radius = 10;
    float InverseRadius = 0;
    float TargetSpeed = 1.8f;
    float Acceleration = 1.5f;  ///< Change of speed per second.
    float CurrentSpeed = 0;
    engine::Handle<engine::MeshCollider> Collider;

private:
    void onWake() override;
    void onFrame() override;

    float _rotSpeed = 0;  ///< Degrees per second for each unit of speed.
};

}  // namespace tovemark
