/*
 * Registers the shared tweener base as a type of its own, beside the components that animate.
 */
#include "quern/tweening/module.h"

#include "quern/tweening/bezier_curve_tweener2.h"
#include "quern/tweening/color_tweener.h"
#include "quern/tweening/ease_animator2.h"

namespace quern {

void registerTweening(engine::TypeRegistry& types) {
    types.add<baseTweener, colorTweener, bezierCurveTweener2, easeAnimator2>();
}

}  // namespace quern
