#pragma once

#include "engine/input/tappable.h"
#include "quern/engine/component_extended.h"

namespace tovemark {

/// Lies on a piece or a goal that its game finds under a finger by itself, such as the start, the goal and the tray of
/// a field: so that the tools that play the app aim at it, and see it as a thing to touch. Where a finger lands is its
/// picture, while that shows.
class touchTarget : public quern::componentExtended, public engine::Tappable {
public:
    std::optional<engine::Bounds> tapArea() override;
};

}  // namespace tovemark
