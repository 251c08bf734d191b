/*
 * Places transforms, changes their parents, and searches or describes a hierarchy through free
 * functions that keep no state. Setters without a z read the present one and pass it to the
 * overload that writes all three coordinates. Searches and path builders recurse over children or
 * parents. Where one form returns a list or string, it starts empty and calls the form that
 * appends, which keeps what the caller already put there.
 */
#include "quern/engine/extensions/transform_extensions.h"

#include "quern/core/string_tools.h"
#include "quern/engine/layer.h"
#include "quern/geometry/radians2.h"

namespace quern::plinthExtensions {

using engine::Handle;
using engine::Space;

namespace {

// Tests every direct child first and then searches each subtree in the same way; the transform
// itself is not tested. This is not breadth first: with the paths A/B/X and C/X, a search for X
// finishes A's subtree and returns A/B/X, though C/X lies higher.
template <class Test>
Handle<Transform> findChild(const Transform& transform, bool recursive, const Test& matches) {
    for (int i = 0; i < transform.childCount(); ++i) {
        if (matches(transform.child(i).name())) return &transform.child(i);
    }
    for (int i = 0; recursive && i < transform.childCount(); ++i) {
        if (auto found = findChild(transform.child(i), true, matches)) return found;
    }
    return {};
}

// The predicate holds a view, not a copy, so the text behind `wanted` must outlive it.
auto equalAnyCaseTo(std::string_view wanted) {
    return [wanted](std::string_view name) { return stringTools::equalsAnyCase(name, wanted); };
}

}  // namespace

int layerFromName(std::string_view name) {
    return layer(name).index;
}

std::string_view layerToName(int index) {
    return layer(index).name();
}

bool layerInMask(const engine::SceneObject& obj, int mask) {
    return engine::LayerMask(mask).contains(obj.layer());
}

void setLayerRecursive(Transform& transform, int layer) {
    transform.sceneObject().setLayer(layer);
    for (int i = 0; i < transform.childCount(); ++i) setLayerRecursive(transform.child(i), layer);
}

void resetAll(Transform& transform, Space space) {
    space == Space::World ? transform.setPosition({}) : transform.setLocalPosition({});
    resetScaleRotation(transform, space);
}

// Scale is set locally for either space, so below a parent of scale 2 a world reset still leaves
// the object at twice its size.
void resetScaleRotation(Transform& transform, Space space) {
    space == Space::World ? transform.setRotation({}) : transform.setLocalRotation({});
    transform.setLocalScale(Vector3::one());
}

void resetLocal(Transform& transform) {
    transform.setLocalPosition({});
    transform.setLocalRotation({});
}

void setPosition(Transform& transform, Vector2 position) {
    setPosition(transform, position, transform.position().z);
}

void setPosition(Transform& transform, float x, float y) {
    setPosition(transform, Vector2{x, y});
}

void setPosition(Transform& transform, Vector2 position, float z) {
    transform.setPosition({position, z});
}

void setLocalPosition(Transform& transform, Vector2 position) {
    setLocalPosition(transform, position, transform.localPosition().z);
}

void setLocalPosition(Transform& transform, float x, float y) {
    setLocalPosition(transform, Vector2{x, y});
}

void setLocalPosition(Transform& transform, Vector2 position, float z) {
    transform.setLocalPosition({position, z});
}

void setLocalPositionX(Transform& transform, float value) {
    transform.setLocalPosition(transform.localPosition().withX(value));
}

void setLocalPositionY(Transform& transform, float value) {
    transform.setLocalPosition(transform.localPosition().withY(value));
}

void setLocalPositionZ(Transform& transform, float value) {
    transform.setLocalPosition(transform.localPosition().withZ(value));
}

// The position is in world space but the rotation is relative to the parent, so an identity
// rotation still leaves the parent's turn.
void setPositionAndLocalRotation(Transform& transform, Vector2 position, Quaternion rotation) {
    setPosition(transform, position);
    transform.setLocalRotation(rotation);
}

void setLocalPositionAndLocalRotation(Transform& transform, Vector2 position, Quaternion rotation) {
    setLocalPosition(transform, position);
    transform.setLocalRotation(rotation);
}

// Replaces the rotation as a whole, so an earlier tilt about x or y is lost.
void setRotationZ(Transform& transform, float degrees) {
    transform.setRotation(radians2::eulerDegreesZ(degrees));
}

void setLocalRotationZ(Transform& transform, float degrees) {
    transform.setLocalRotation(radians2::eulerDegreesZ(degrees));
}

void setParentOrigin(Transform& transform, const Handle<Transform>& parent) {
    setParentOffset(transform, parent, {});
}

void setParentOffset(Transform& transform, const Handle<Transform>& parent, Vector3 localOffset,
                     Quaternion localRotation) {
    // The parent comes first because the pose set below is measured from it.
    transform.setParent(parent, false);
    transform.setLocalPosition(localOffset);
    transform.setLocalRotation(localRotation);
}

void moveChildren(Transform& transform, Vector3 vec, Space space) {
    for (int i = 0; i < transform.childCount(); ++i) transform.child(i).translate(vec, space);
}

void leaveHierarchy(Transform& transform) {
    // The children go first, while `parent()` still names the old parent; after the next call it
    // would be empty.
    for (const auto& child : transform.children()) child->setParent(transform.parent());
    transform.setParent(nullptr);
}

transformList findChildren(const Transform& transform, std::string_view filter, stringSearchOptions options,
                           bool recursive) {
    transformList result;
    findChildren(transform, result, filter, options, recursive);
    return result;
}

void findChildren(const Transform& transform, transformList& result, std::string_view filter,
                  stringSearchOptions options, bool recursive) {
    // All candidates are gathered before filtering, so a parent whose name fails does not hide a
    // matching child.
    for (const auto& child : getAllChildren(transform, recursive)) {
        if (wordProcessing::findMatch(child->name(), filter, options)) result.push_back(child);
    }
}

transformList getAllChildren(const Transform& transform, bool recursive) {
    transformList result;
    getAllChildren(transform, result, recursive);
    return result;
}

// Each child is followed by its own descendants: A with a child A1, then B, gives A, A1, B.
void getAllChildren(const Transform& transform, transformList& result, bool recursive) {
    for (int i = 0; i < transform.childCount(); ++i) {
        result.emplace_back(&transform.child(i));
        if (recursive) getAllChildren(transform.child(i), result, true);
    }
}

void getChildrenRecursive(const Transform& transform, transformList& result) {
    getAllChildren(transform, result, true);
}

Handle<Transform> findChildAnyCase(const Transform& transform, std::string_view name) {
    return findChild(transform, false, equalAnyCaseTo(name));
}

Handle<Transform> findChildAnyCaseRecursive(const Transform& transform, std::string_view name) {
    return findChild(transform, true, equalAnyCaseTo(name));
}

Handle<Transform> findChildRecursive(const Transform& transform, std::string_view name) {
    return findChild(transform, true, [name](std::string_view other) { return other == name; });
}

std::string getHierarchyPath(const Transform& transform, const Transform& child) {
    std::string path;
    getHierarchyPath(transform, child, path);
    return path;
}

// Climbs to the top first and appends on the way back. From Root to Hand below Arm, the calls add
// Root, then /Arm, then /Hand. A top that is not `transform` still gets its separator, hence the
// leading one.
void getHierarchyPath(const Transform& transform, const Transform& child, std::string& builder) {
    if (&child != &transform) {
        if (child.parent()) getHierarchyPath(transform, *child.parent(), builder);
        builder += transformHierarchySeparator;
    }
    builder += child.name();
}

std::string getPathTo(const Transform& child, const Transform* toRoot, std::string_view separator) {
    std::string path;
    getPathTo(child, toRoot, path, separator);
    return path;
}

// Adds the names of parents only, top first. For Root/Arm/Hand with `toRoot` at Root and the
// separator /, it appends Root/ and then Arm/. A null `toRoot`, or one not above the child, makes
// it climb to the top. A child without a parent adds nothing.
void getPathTo(const Transform& child, const Transform* toRoot, std::string& builder, std::string_view separator) {
    const Handle<Transform> parent = child.parent();
    if (!parent) return;
    if (parent != toRoot) getPathTo(*parent, toRoot, builder, separator);
    builder += parent->name();
    builder += separator;
}

// Counts down once per step: from Hand in Root/Arm/Hand, 2 gives Root and 1 gives Arm. Zero and
// negative values act like 1.
Transform& getTopParent(Transform& transform, int maxLevels) {
    if (!transform.parent()) return transform;
    return maxLevels > 1 ? getTopParent(*transform.parent(), maxLevels - 1) : *transform.parent();
}

}  // namespace quern::plinthExtensions
