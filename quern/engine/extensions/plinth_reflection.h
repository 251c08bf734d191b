#pragma once

#include <array>
#include <typeindex>

namespace engine {
class SceneObject;
}

namespace quern {

class iObject;

/// Which types count as the engine layer's own, for code that walks over values by type.
namespace plinthReflection {

extern const std::type_index LayerType;
extern const std::type_index Aabb2Type;
extern const std::type_index HingeJointSettingType;

/// The three vectors, quaternion, both colours, rectangle and layer.
extern const std::array<std::type_index, 8> PlinthValueTypes;
/// The engine's component and the hinge joint setting.
extern const std::array<std::type_index, 2> InternalTypes;

/// Whether it is exactly one of `PlinthValueTypes`, or of `InternalTypes`.
bool IsPlinthBasic(std::type_index type);
bool IsPlinthInternal(std::type_index type);

/// Calls `loadReferences` on the object's framework components, and with `recursive` on those below it.
void InitializeReferencesInComponents(engine::SceneObject& sceneObject, bool recursive, iObject* sender);

}  // namespace plinthReflection
}  // namespace quern
