#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace tovemark::FIARN {

/// The game's clips, the source that plays them, and the sound switch.
class Sounds : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Sounds>& type);

    int musix() const { return music; }
    /// Stores the value, and sets the listener's volume to it.
    void setMusix(int value);

    /// Plays a clip on `source`, at once or after a delay.
    void Play(const engine::Handle<engine::AudioClip>& clip, float vol, float delay = 0);

    int music = 1;
    engine::Handle<engine::AudioClip> clap, click, firework, Bg, tokenDrop, tokenInBox, blink;
    engine::Handle<engine::AudioSource> source;  ///< Set by the menu.
};

}  // namespace tovemark::FIARN
