#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The ear that sources with a spatial blend are heard from. Other sources sound without one.
class AudioListener : public Component {
public:
    /// The listener that was enabled last, or none.
    static Handle<AudioListener> current();

    /// Scales every source, 0..1.
    static float volume();
    static void setVolume(float volume);

    /// Holds every source where it is.
    static bool isPaused();
    static void setPaused(bool paused);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
