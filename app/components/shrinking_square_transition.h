#pragma once

#include "quern/engine/component_extended.h"

namespace tovemark {

/// Each time it is shown, its object shrinks from scale 1 to nothing and hides again, uncovering what is behind.
class shrinkingSquareTransition : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<shrinkingSquareTransition>& type);

    float Duration = 0.6f;

private:
    void onEnable() override { startRoutine(shrink()); }
    engine::Routine shrink();
};

}  // namespace tovemark
