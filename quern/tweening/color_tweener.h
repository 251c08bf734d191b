#pragma once

#include "engine/math/color.h"
#include "quern/tweening/base_tweener.h"

namespace quern {

/// Tints its object's `iColorable`, or else its renderer. The colours may change while it plays.
class colorTweener : public baseTweener {
public:
    static void describe(engine::TypeBuilder<colorTweener>& type);

    engine::Color32 StartColor = engine::Color32::clear();
    engine::Color32 EndColor = engine::Color32::white();

protected:
    void OnAnimate() override;
};

}  // namespace quern
