#pragma once

#include "quern/engine/component_extended.h"

namespace quern {

/// Moves its object by a scaled and limited copy of another's local position.
class parallaxScroll2D : public componentExtended {
public:
    static void describe(engine::TypeBuilder<parallaxScroll2D>& type);

    /// Where it goes, on both axes, when the target is there.
    Vector2 GetParallaxPositionX(Vector2 target) const;

    void onLateFrame() override;

    Handle<engine::Transform> followTarget;
    Vector2 scale;
    Vector2 clampMin;
    Vector2 clampMax;
    bool FollowX = false;
    bool FollowY = false;
};

}  // namespace quern
