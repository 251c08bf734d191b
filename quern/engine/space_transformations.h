#pragma once

#include "quern/core/point2.h"
#include "quern/geometry/value_types.h"

/// From the screen to the plane z = 0, through the camera of a layer. Both throw when no camera draws that layer.
namespace quern::spaceTRansformations {

/// Where the line of sight through a screen point meets the plane, be it behind the camera.
Vector3 screenToMapXZ(Vector3 screenPos, int layer);
/// The cell there.
point2 screenToTile(Vector3 screenPos, int layer);

}  // namespace quern::spaceTRansformations
