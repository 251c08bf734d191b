#pragma once

#include "engine/scene/component.h"

namespace quern {

/// Keeps the app's sound switch. Every scene has one, which puts the stored setting into force when it wakes.
class audioEffectCollector : public engine::Component {
public:
    static inline engine::Handle<audioEffectCollector> singleton;

    static void describe(engine::TypeBuilder<audioEffectCollector>& type);

    /// The preference "AudioEnabled"; on at first.
    static bool AudioEnabled();

    /// Off silences every source, whatever the listener's volume. They play on unheard.
    static void setAudioEnabled(bool enabled);

    void onWake() override;
};

}  // namespace quern
