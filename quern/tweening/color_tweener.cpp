/*
 * Blends two colours by the eased value whenever the base tweener shows a step.
 */
#include "quern/tweening/color_tweener.h"

#include "engine/graphics/renderer.h"
#include "quern/render/colorable.h"

namespace quern {

void colorTweener::describe(engine::TypeBuilder<colorTweener>& type) {
    type.base<baseTweener>().field("StartColor", &colorTweener::StartColor).field("EndColor", &colorTweener::EndColor);
}

void colorTweener::OnAnimate() {
    const engine::Color32 color = engine::lerp(StartColor, EndColor, CurrentValue());
    // The colourable wins when the object has both; with neither, the step shows nothing.
    if (const auto target = getInterface<iColorable>()) {
        target->setTint(color);
    } else if (const auto drawn = renderer()) {
        drawn->setColor(color);
    }
}

}  // namespace quern
