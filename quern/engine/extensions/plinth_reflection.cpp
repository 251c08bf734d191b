/*
 * Holds the type lists behind the two type checks, and passes a sender to the framework components
 * of a scene object.
 */
#include "quern/engine/extensions/plinth_reflection.h"

#include <algorithm>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "quern/engine/behaviour.h"
#include "quern/engine/extensions/component_extensions.h"
#include "quern/engine/extensions/physics_extensions.h"
#include "quern/engine/layer.h"

namespace quern::plinthReflection {

// These constants must stay above the arrays, which copy two of them while being initialized from
// top to bottom.
const std::type_index LayerType = typeid(layer);
const std::type_index Aabb2Type = typeid(aabb2);
const std::type_index HingeJointSettingType = typeid(hingeJointSetting);

const std::array<std::type_index, 8> PlinthValueTypes = {
    typeid(engine::Vector2), typeid(engine::Vector3), typeid(engine::Vector4), typeid(engine::Quaternion),
    typeid(engine::Color32), typeid(engine::Color),   typeid(engine::Rect),    LayerType};
const std::array<std::type_index, 2> InternalTypes = {typeid(engine::Component), HingeJointSettingType};

bool IsPlinthBasic(std::type_index type) {
    // Compares exact types, so a class derived from a listed one does not match.
    return std::ranges::count(PlinthValueTypes, type) > 0;
}

bool IsPlinthInternal(std::type_index type) {
    return std::ranges::count(InternalTypes, type) > 0;
}

void InitializeReferencesInComponents(engine::SceneObject& sceneObject, bool recursive, iObject* sender) {
    // The list is complete before the first call, so components added by `loadReferences` are not
    // visited in this pass.
    for (const auto& component : plinthExtensions::getInterfacesInChildren<iComponent>(sceneObject, recursive)) {
        component->loadReferences(sender);
    }
}

}  // namespace quern::plinthReflection
