#pragma once

#include "engine/assets/asset.h"

namespace engine {

/// How the values of two touching materials become one. Of two different modes, the first of Maximum, Multiply,
/// Minimum and Average holds.
enum class PhysicMaterialCombine { Average, Multiply, Minimum, Maximum };

/// How a collider's surface rubs and bounces.
class PhysicMaterial : public Asset {
public:
    static void describe(TypeBuilder<PhysicMaterial>& type);

    /// The friction of a collider without a material.
    static constexpr float defaultFriction = 0.6f;

    float dynamicFriction() const { return dynamicFriction_; }
    void setDynamicFriction(float value) { dynamicFriction_ = value; }
    float staticFriction() const { return staticFriction_; }
    void setStaticFriction(float value) { staticFriction_ = value; }

    /// From 0, dead, to 1, losing nothing.
    float bounciness() const { return bounciness_; }
    void setBounciness(float value) { bounciness_ = value; }

    PhysicMaterialCombine frictionCombine() const { return frictionCombine_; }
    void setFrictionCombine(PhysicMaterialCombine value) { frictionCombine_ = value; }
    PhysicMaterialCombine bounceCombine() const { return bounceCombine_; }
    void setBounceCombine(PhysicMaterialCombine value) { bounceCombine_ = value; }

    /// The values for a contact of two materials, either of which may be null.
    static float frictionBetween(const PhysicMaterial* a, const PhysicMaterial* b, bool sliding);
    static float bouncinessBetween(const PhysicMaterial* a, const PhysicMaterial* b);

private:
    float dynamicFriction_ = defaultFriction;
    float staticFriction_ = defaultFriction;
    float bounciness_ = 0;
    PhysicMaterialCombine frictionCombine_ = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine_ = PhysicMaterialCombine::Average;
};

}  // namespace engine
