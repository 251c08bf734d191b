/*
 * Casts a ray from the layer's camera through a screen point and intersects it with the plane z =
 * 0.
 */
#include "quern/engine/space_transformations.h"

#include "quern/engine/camera_manager.h"

namespace quern::spaceTRansformations {

Vector3 screenToMapXZ(Vector3 screenPos, int layer) {
    const engine::Ray ray = cameraManager::findBestCamera(layer)->screenRay(screenPos);
    // Solves origin.z + t * direction.z = 0: from z = -10 with direction z 0.5, t is 20. A ray
    // parallel to the plane has no such t, so its origin is returned.
    return mathr::isZero(ray.direction.z) ? ray.origin : ray.pointAt(-ray.origin.z / ray.direction.z);
}

point2 screenToTile(Vector3 screenPos, int layer) {
    const Vector3 point = screenToMapXZ(screenPos, layer);
    return point2(point.x, point.y);
}

}  // namespace quern::spaceTRansformations
