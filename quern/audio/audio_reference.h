#pragma once

#include "quern/engine/effects/effect_reference.h"

namespace quern {

class audioEffectCollection;

/// A sound effect of one of the scene's packages: `PopSound: pop` in a scene file, `PopSound.play()` in code.
/// It stays silent when there is no such effect.
class audioReference : public effectReference {
public:
    using effectReference::effectReference;

    /// Finds the effect, and warns when an id is set that no package has.
    bool initialize(iObject* sender = nullptr) override;
    bool HasHandle() const { return isInitialized(); }
    const std::type_info& objectType() const override;

    /// `volume` scales the effect's own.
    void play(float volume = 1);

    /// Sounds the same from anywhere.
    void play(engine::Vector3 position) { spawn(position); }

    /// The effect, found first if need be; none when there is none.
    engine::Handle<audioEffectCollection> collection();

protected:
    bool accepts(const iEffectSpawner& effect) const override;
};

}  // namespace quern
