#pragma once

#include <optional>

#include "engine/math/bounds.h"

namespace engine {

/// A component that answers to a finger by a hit test of its own, such as a button.
/// Tools that play the app aim at these, and at colliders.
class Tappable {
public:
    virtual ~Tappable() = default;

    /// Where a finger must land, in world space; nothing while it takes no taps.
    virtual std::optional<Bounds> tapArea() = 0;
};

}  // namespace engine
