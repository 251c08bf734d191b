/*
 * Declares a light as a component that carries plain settings with their defaults, and the
 * enumerations that these use.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

// The numbers are written out in all three enumerations, so moving a name within its list does not
// change its value.
enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3, Disc = 4 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };
enum class LightRenderMode { Auto = 0, ForcePixel = 1, ForceVertex = 2 };

/// A light's settings. It only holds its data: all drawing is unlit.
class Light : public Component {
public:
    static void describe(TypeBuilder<Light>& builder);

    LightType type = LightType::Point;
    Color color;
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;
    float shadowBias = 0.05f;
    LightRenderMode renderMode = LightRenderMode::Auto;
    LayerMask cullingMask = -1;
};

}  // namespace engine
