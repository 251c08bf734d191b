#pragma once

// Placing transforms and searching hierarchies. The 2D setters keep the z that the transform has.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "quern/core/word_processing.h"
#include "quern/geometry/value_types.h"

namespace quern::plinthExtensions {

using engine::Transform;
using transformList = std::vector<engine::Handle<Transform>>;

inline constexpr std::string_view transformHierarchySeparator = "/";

/// -1 for an unknown name.
int layerFromName(std::string_view name);
std::string_view layerToName(int index);
bool layerInMask(const engine::SceneObject& obj, int mask);
void setLayerRecursive(Transform& transform, int layer);

/// No turn and scale 1, and with `resetAll` position 0 too, in the given space.
void resetAll(Transform& transform, engine::Space space);
void resetScaleRotation(Transform& transform, engine::Space space);
/// Local position 0 and no local turn; the scale stays.
void resetLocal(Transform& transform);

void setPosition(Transform& transform, Vector2 position);
void setPosition(Transform& transform, float x, float y);
void setPosition(Transform& transform, Vector2 position, float z);
void setLocalPosition(Transform& transform, Vector2 position);
void setLocalPosition(Transform& transform, float x, float y);
void setLocalPosition(Transform& transform, Vector2 position, float z);
void setLocalPositionX(Transform& transform, float value);
void setLocalPositionY(Transform& transform, float value);
void setLocalPositionZ(Transform& transform, float value);
void setPositionAndLocalRotation(Transform& transform, Vector2 position, Quaternion rotation);
void setLocalPositionAndLocalRotation(Transform& transform, Vector2 position, Quaternion rotation);

/// Positive degrees turn clockwise, against the engine's Euler angles.
void setRotationZ(Transform& transform, float degrees);
void setLocalRotationZ(Transform& transform, float degrees);

/// Parents the transform and gives it that local pose; the local scale stays.
void setParentOrigin(Transform& transform, const engine::Handle<Transform>& parent);
void setParentOffset(Transform& transform, const engine::Handle<Transform>& parent, Vector3 localOffset,
                     Quaternion localRotation = {});
void moveChildren(Transform& transform, Vector3 vec, engine::Space space);
/// Hands its children to its parent and becomes a root.
void leaveHierarchy(Transform& transform);

/// The children, or all descendants depth first, whose names match. An empty filter matches none.
transformList findChildren(const Transform& transform, std::string_view filter, stringSearchOptions options,
                           bool recursive);
void findChildren(const Transform& transform, transformList& result, std::string_view filter,
                  stringSearchOptions options, bool recursive);
transformList getAllChildren(const Transform& transform, bool recursive);
void getAllChildren(const Transform& transform, transformList& result, bool recursive);
void getChildrenRecursive(const Transform& transform, transformList& result);

/// The first child of that name. The recursive forms try all children before looking below the first.
engine::Handle<Transform> findChildAnyCase(const Transform& transform, std::string_view name);
engine::Handle<Transform> findChildAnyCaseRecursive(const Transform& transform, std::string_view name);
engine::Handle<Transform> findChildRecursive(const Transform& transform, std::string_view name);
inline engine::Handle<Transform> findChildTransformRecursive(const Transform& transform, std::string_view name) {
    return findChildRecursive(transform, name);
}

/// The names from `transform` down to `child`; from the top, with a leading '/', when it is no ancestor.
std::string getHierarchyPath(const Transform& transform, const Transform& child);
void getHierarchyPath(const Transform& transform, const Transform& child, std::string& builder);
/// The names from `toRoot` down to the child's parent, each followed by the separator.
std::string getPathTo(const Transform& child, const Transform* toRoot, std::string_view separator);
void getPathTo(const Transform& child, const Transform* toRoot, std::string& builder, std::string_view separator);
/// The ancestor that many levels up, at least one; the root when there are fewer.
Transform& getTopParent(Transform& transform, int maxLevels);

}  // namespace quern::plinthExtensions
