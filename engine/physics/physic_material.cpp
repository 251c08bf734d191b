/*
 * Reduces each side of a contact to a number and a combine mode, then merges the two in `combine`,
 * which friction and bounce share. Nothing is kept between calls, and swapping the two materials
 * gives the same result.
 */
#include "engine/physics/physic_material.h"

#include <algorithm>

namespace engine {
namespace {

using Combine = PhysicMaterialCombine;

struct Contribution {
    float value;
    Combine mode = Combine::Average;
};

// The order of the tests is the precedence between modes, and one side is enough to choose one.
// 0.4 with Multiply against 0.5 with Minimum gives 0.2, not 0.4.
float combine(Contribution a, Contribution b) {
    const auto either = [&](Combine mode) { return a.mode == mode || b.mode == mode; };
    if (either(Combine::Maximum)) return std::max(a.value, b.value);
    if (either(Combine::Multiply)) return a.value * b.value;
    if (either(Combine::Minimum)) return std::min(a.value, b.value);
    return (a.value + b.value) / 2;
}

Contribution frictionOf(const PhysicMaterial* material, bool sliding) {
    // The mode left out falls back to Average, so a material of friction 1 that also averages
    // meets a bare collider at 0.8.
    if (!material) return {PhysicMaterial::defaultFriction};
    return {sliding ? material->dynamicFriction() : material->staticFriction(), material->frictionCombine()};
}

Contribution bouncinessOf(const PhysicMaterial* material) {
    if (!material) return {0};
    return {material->bounciness(), material->bounceCombine()};
}

}  // namespace

void PhysicMaterial::describe(TypeBuilder<PhysicMaterial>& type) {
    type.field("dynamicFriction", &PhysicMaterial::dynamicFriction_)
        .field("staticFriction", &PhysicMaterial::staticFriction_)
        .field("bounciness", &PhysicMaterial::bounciness_)
        .field("frictionCombine", &PhysicMaterial::frictionCombine_)
        .field("bounceCombine", &PhysicMaterial::bounceCombine_);
}

float PhysicMaterial::frictionBetween(const PhysicMaterial* a, const PhysicMaterial* b, bool sliding) {
    return combine(frictionOf(a, sliding), frictionOf(b, sliding));
}

float PhysicMaterial::bouncinessBetween(const PhysicMaterial* a, const PhysicMaterial* b) {
    return combine(bouncinessOf(a), bouncinessOf(b));
}

}  // namespace engine
