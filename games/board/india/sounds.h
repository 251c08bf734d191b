#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/component.h"

namespace tovemark::India {

using engine::Handle;

/// The India games' shared sources and their music switch, stored in the preference "music".
class Sounds : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Sounds>& type);

    /// The running scene's; cleared by those who leave it.
    static inline Handle<Sounds> X;

    int musix() const { return music; }
    /// Sets the listener's volume, shows the switch and stores the value.
    void setMusix(int value);

    void Play(const Handle<engine::AudioClip>& clip, float vol, float delay = 0);

    int music = 1;
    std::vector<Handle<engine::Sprite>> musicTex;  ///< Off, on.
    Handle<engine::SpriteRenderer> musicMat;
    Handle<engine::AudioSource> source, wheelSource;
    Handle<engine::AudioClip> clap, click, firework, Bg, indicator, dice, goodcard, badcard, wheel;

private:
    /// A message "Play" carries the clip alone.
    void playByName(Handle<engine::AudioClip> clip) { Play(clip, 1); }

    void onWake() override { X = this; }
    void onDestroy() override {
        if (X == this) X = nullptr;
    }
};

}  // namespace tovemark::India
