#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "quern/engine/pools/pooled_object.h"

namespace tovemark {

enum class HitType : std::uint8_t { Bounds, Circle };

/// A pooled piece of a car, with the shape that a dragged piece is measured against.
class BasePart : public quern::pooledObject {
public:
    static void describe(engine::TypeBuilder<BasePart>& type);

    using pooledObject::spawn;
    void spawn() override { setActive(true); }
    /// Takes it off its parent and gives it back to its pool.
    void deSpawn() override;

    quern::aabb2 HitBounds() const { return {position2() + BoundsMin, position2() + BoundsMax}; }
    float Radius() const { return BoundsMax.x; }
    /// From the nearest point of the hit shape to `point`; zero inside.
    engine::Vector2 DistanceFromBounds(engine::Vector2 point) const;

    /// For authoring: centres a boxed part's pivot, then fits the bounds.
    void AutoAdjust();
    /// For authoring: fits the bounds around all that the object and its children draw.
    void AutoGenerateBounds();

    void DebugDrawBounds(engine::Color color, float duration = 0) const;
    virtual void OnDrawGizmosSelected();

    int CarIndex = 0;        ///< The variation that it shows.
    int PositionIndex = -1;  ///< Which wheel it is; -1 for other parts.
    bool IsSprite = false;   ///< It is only a flat icon that stands for a part.
    HitType BoundsType = HitType::Bounds;
    engine::Vector2 BoundsMin;  ///< From its position.
    engine::Vector2 BoundsMax;  ///< For a circle, x is the radius.
};

}  // namespace tovemark
