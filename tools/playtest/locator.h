#pragma once

#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
}

/// Where things are on the screen.
namespace playtest {

/// A box in the world as the topmost camera that has it in view sees it; failing that, as any camera of that layer
/// would. Nothing if no camera sees the layer.
std::optional<engine::Rect> screenAreaOf(const engine::Bounds& bounds, int layer);

/// Where a finger must land on an object: the tap area of its first `engine::Tappable` that takes taps, else the box
/// of its first enabled collider. Nothing if it takes no taps.
std::optional<engine::Bounds> tapBounds(const engine::SceneObject& object);

/// The screen area of an object: its tap area, else its collider, else its picture, else the first of its
/// descendants that has one, else the point where it stands. Nothing if no camera sees its layer.
std::optional<engine::Rect> screenArea(const engine::SceneObject& object);

/// The middle of the part of that area which is on the screen; nothing if no part is.
std::optional<engine::Vector2> screenPoint(const engine::SceneObject& object);

/// The point for "X,Y" (pixels from the bottom left, or each a percentage) or for an active object's name or path.
/// Throws if there is no such object, or it is not on the screen.
engine::Vector2 locate(std::string_view target);

/// The objects on the screen that take taps: those with a tap area or an enabled collider.
std::vector<engine::Handle<engine::SceneObject>> buttons();

/// Lists the active objects with their screen points and texts.
void printTree(std::ostream& out);

}  // namespace playtest
