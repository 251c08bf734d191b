/*
 * Places a transform on a cubic curve and, where asked, turns and scales it by the same progress.
 * While it plays, the base calls `OnAnimate`, which poses the component's own transform.
 */
#include "quern/tweening/bezier_curve_tweener2.h"

#include "quern/geometry/vmath.h"

namespace quern {

void easedRange::describe(engine::TypeBuilder<easedRange>& type) {
    type.field("From", &easedRange::From).field("To", &easedRange::To).field("Ease", &easedRange::Ease);
}

void bezierCurveTweener2::describe(engine::TypeBuilder<bezierCurveTweener2>& type) {
    type.base<baseTweener>()
        .alias("BezierCurveTweener2")
        .field("Start", &bezierCurveTweener2::Start)
        .field("Control1", &bezierCurveTweener2::Control1)
        .field("Control2", &bezierCurveTweener2::Control2)
        .field("End", &bezierCurveTweener2::End)
        .field("Space", &bezierCurveTweener2::Space)
        .field("Rotation", &bezierCurveTweener2::Rotation)
        .field("Scale", &bezierCurveTweener2::Scale);
}

void bezierCurveTweener2::Animate(engine::Transform& target, float z, float percent) const {
    // The tweener's ease shapes the path alone; rotation and scale get the raw progress and apply
    // their own.
    const Vector3 point{vmath::cubicBezierCurve(Start, Control1, Control2, End, Tweener.sample(percent)), z};
    Space == engine::Space::World ? target.setPosition(point) : target.setLocalPosition(point);
    if (Rotation) target.setLocalEulerAngles({0, 0, Rotation->at(percent)});
    if (Scale) target.setLocalScale({Scale->at(percent), Scale->at(percent), 1});
}

void bezierCurveTweener2::OnAnimate() {
    // Read in the space that `Animate` writes to; mixing the two would shift the object by its
    // parent's z on each frame.
    const Vector3 here = Space == engine::Space::World ? transform().position() : transform().localPosition();
    Animate(transform(), here.z, Tweener.percent());
}

}  // namespace quern
