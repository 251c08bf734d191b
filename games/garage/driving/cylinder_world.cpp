/*
 * Turns the road by moving its speed towards a target each frame and scaling it by a rate fixed on
 * waking.
 */
#include "games/garage/driving/cylinder_world.h"

#include "quern/core/mathr.h"

namespace tovemark {

using quern::rtime::smoothDelta;

void CylinderWorld::describe(engine::TypeBuilder<CylinderWorld>& type) {
    type.field("Radius", &CylinderWorld::Radius)
        .field("TargetSpeed", &CylinderWorld::TargetSpeed)
        .field("Acceleration", &CylinderWorld::Acceleration)
        .field("CurrentSpeed", &CylinderWorld::CurrentSpeed);
}

void CylinderWorld::Init() {
    InverseRadius = 1 / Radius;
    // With the defaults, 0.1 * 1.8 * -57.3 is about -10.3; changing TargetSpeed later alters the
    // speed sought in onFrame, not this rate. Radius must not be zero.
    _rotSpeed = InverseRadius * (TargetSpeed * -quern::mathr::radToDeg);
}

void CylinderWorld::cacheComponents() {
    componentExtended::cacheComponents();
    Collider = sceneObject().getComponentInChildren<engine::MeshCollider>(true);
}

void CylinderWorld::onWake() {
    componentExtended::onWake();
    Init();
}

void CylinderWorld::onFrame() {
    CurrentSpeed = quern::mathr::seekLinear(CurrentSpeed, TargetSpeed, Acceleration * smoothDelta);
    Rotate(_rotSpeed * CurrentSpeed * smoothDelta);
}

}  // namespace tovemark
