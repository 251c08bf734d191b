#pragma once

#include "engine/math/rect.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace tovemark::playArea {

/// Moves a piece that a finger has let go of the shortest way to where it lies wholly on the screen and clear of
/// every control there, such as the back arrow, so that it can be seen and picked up again. Controls larger than a
/// quarter of the screen take the touches of a whole panel and are not in the way. `camera` shows the piece, whose
/// size is that of its renderer, or else of its collider.
void settle(engine::SceneObject& piece, const engine::Camera& camera);

/// The top left corner that the back arrow takes on every screen, 136 of the 768 units of the screen's height, in
/// the world's x and y as `camera`, a flat one, shows them. What a finger is meant to tap keeps out of it.
engine::Rect backCorner(const engine::Camera& camera);

}  // namespace tovemark::playArea
