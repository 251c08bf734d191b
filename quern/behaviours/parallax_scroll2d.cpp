/*
 * Places its object each late frame at the scaled and clamped local position of followTarget. The
 * place is worked out afresh from the target, not added to the last one, so no error builds up.
 */
#include "quern/behaviours/parallax_scroll2d.h"

namespace quern {

void parallaxScroll2D::describe(engine::TypeBuilder<parallaxScroll2D>& type) {
    type.base<componentExtended>()
        .alias("Quern.Plinth.Behaviours.ParallaxScroll2D")
        .field("followTarget", &parallaxScroll2D::followTarget)
        .field("scale", &parallaxScroll2D::scale)
        .field("clampMin", &parallaxScroll2D::clampMin)
        .field("clampMax", &parallaxScroll2D::clampMax)
        .field("FollowX", &parallaxScroll2D::FollowX)
        .field("FollowY", &parallaxScroll2D::FollowY);
}

Vector2 parallaxScroll2D::GetParallaxPositionX(Vector2 target) const {
    // With scale 0.5 and limits -3 and 3, a target at 4 gives 2 and one at 10 gives 3.
    return {mathr::clamp(target.x * scale.x, clampMin.x, clampMax.x),
            mathr::clamp(target.y * scale.y, clampMin.y, clampMax.y)};
}

void parallaxScroll2D::onLateFrame() {
    // This comes before followTarget is read, so the target may be unset while neither axis is
    // followed.
    if (!FollowX && !FollowY) return;

    const Vector2 wanted = GetParallaxPositionX(followTarget->localPosition().xy());
    const Vector3 own = transform().localPosition();
    // An axis that is not followed keeps its own value, as z does.
    transform().setLocalPosition({FollowX ? wanted.x : own.x, FollowY ? wanted.y : own.y, own.z});
}

}  // namespace quern
