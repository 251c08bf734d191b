#pragma once

#include "quern/engine/effects/effect_reference.h"

namespace quern {

/// A particle effect of one of the scene's packages: `StarEffect: stars` in a scene file,
/// `StarEffect.spawn(position)` in code. Nothing happens when there is no such effect.
class particleReference : public effectReference {
public:
    using effectReference::effectReference;

    /// Throws out that many particles there. An effect that is no particle system plays once instead.
    void Emit(engine::Vector3 position, int count);
};

/// The same, for an effect that must exist.
class particleType : public particleReference {
public:
    using particleReference::particleReference;

    /// Throws where `tryInitialize` gives false.
    bool initialize(iObject* sender = nullptr) override;
};

}  // namespace quern
