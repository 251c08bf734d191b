/*
 * Gives a car's part its hit shape, a box or a circle, and measures points against it. `BoundsMin`
 * and `BoundsMax` are kept relative to the part's position, so the shape follows the part as it
 * moves. The fitting methods write them, and the distance and drawing methods read them.
 */
#include "games/garage/car/base_part.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/renderer.h"
#include "quern/render/drawing.h"
#include "quern/render/sprite.h"

namespace tovemark {

using engine::Vector2;

namespace {

constexpr int debugCircleSegments = 12;

}  // namespace

void BasePart::describe(engine::TypeBuilder<BasePart>& type) {
    type.base<pooledObject>()
        .field("CarIndex", &BasePart::CarIndex)
        .field("PositionIndex", &BasePart::PositionIndex)
        .field("IsSprite", &BasePart::IsSprite)
        .field("BoundsType", &BasePart::BoundsType)
        .field("BoundsMin", &BasePart::BoundsMin)
        .field("BoundsMax", &BasePart::BoundsMax)
        .action("AutoAdjust", &BasePart::AutoAdjust);
}

void BasePart::deSpawn() {
    transform().setParent(nullptr, false);
    // Ends the reservation made when the part was taken from its pool, before the base class gives
    // it back.
    setReserved(false);
    pooledObject::deSpawn();
}

Vector2 BasePart::DistanceFromBounds(Vector2 point) const {
    const Vector2 offset = point - position2();
    switch (BoundsType) {
        case HitType::Bounds:
            // Subtracts the nearest point of the box from the offset. With x bounds of -1 and 1,
            // an offset of 3 gives 3 - 1 = 2, and 0.5 gives 0.
            return offset - Vector2{std::max(BoundsMin.x, std::min(offset.x, BoundsMax.x)),
                                    std::max(BoundsMin.y, std::min(offset.y, BoundsMax.y))};
        // With radius 2, an offset of length 5 keeps its direction and shrinks to length 3.
        case HitType::Circle: return offset.normalized() * std::max(offset.length() - Radius(), 0.f);
    }
    // Reached only when `BoundsType` holds neither enumerator; the point then counts as extremely
    // far away.
    return Vector2::one() * std::numeric_limits<float>::max();
}

void BasePart::AutoAdjust() {
    const auto picture = sceneObject().getComponent<quern::sprite>();
    // The pivot is settled before the bounds are fitted, since they are measured from the part's
    // position.
    if (picture && BoundsType != HitType::Circle) picture->centerPivot();
    AutoGenerateBounds();
}

void BasePart::AutoGenerateBounds() {
    const auto renderers = sceneObject().getComponentsInChildren<engine::Renderer>(true);
    if (renderers.empty()) return;
    engine::Bounds all = renderers.front()->bounds();
    for (const auto& drawn : renderers) all.encapsulate(drawn->bounds());
    // Renderers that span x 4 to 6 on a part at x 5 give -1 and 1. A circle then takes that 1 as
    // its radius.
    BoundsMin = all.min().xy() - position2();
    BoundsMax = all.max().xy() - position2();
}

void BasePart::DebugDrawBounds(engine::Color color, float duration) const {
    if (BoundsType == HitType::Circle) {
        quern::drawing::debugDrawCircle2(position2(), Radius(), color, duration, debugCircleSegments);
    } else {
        quern::drawing::debugDrawBox2(HitBounds().min, HitBounds().max, color, position3().z, duration);
    }
}

void BasePart::OnDrawGizmosSelected() {
    if (enabled()) DebugDrawBounds(engine::Color::red());
}

}  // namespace tovemark
