/*
 * Registers each of the light's settings under a name with the type builder; a setting added to
 * `Light` needs its own line here to be described as well.
 */
#include "engine/graphics/light.h"

namespace engine {

void Light::describe(TypeBuilder<Light>& builder) {
    builder.field("type", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle)
        .field("shadows", &Light::shadows)
        .field("shadowStrength", &Light::shadowStrength)
        .field("shadowBias", &Light::shadowBias)
        .field("renderMode", &Light::renderMode)
        .field("cullingMask", &Light::cullingMask);
}

}  // namespace engine
