#pragma once

#include <vector>

#include "app/components/one_shot_audio.h"
#include "engine/audio/audio_source.h"
#include "games/board/dice_race/screens.h"
#include "games/board/dice_race/variants.h"

namespace tovemark::diceRace {

using engine::AudioClip;
using engine::AudioSource;

/// A race's clips and sources, and its music switch.
class Sounds : public engine::Component {
public:
    static constexpr std::string_view musicKey = "music";

    /// The running scene's, until its menu quits.
    static inline Handle<Sounds> X;

    static void describe(engine::TypeBuilder<Sounds>& type);

    explicit Sounds(const Variant& variant) : variant(variant) {}

    /// 1 while the sound is on, 0 while it is off.
    int musix() const { return music; }
    /// Switches all sound of the app, and stores the choice.
    void setMusix(int value);

    /// Plays a clip on the main source, if there is one.
    void Play(const Handle<AudioClip>& clip, float vol = 1, float delay = 0);

    void onWake() override;

    Handle<AudioSource> source;
    Handle<AudioSource> wheelSource;
    Handle<AudioClip> clap, click, firework, indicator, dice;
    Handle<AudioClip> goodcard, badcard, wheelSound, greenArrow, redArrow;
    std::vector<Handle<Sprite>> musicTex;  ///< Off, on.
    Handle<SpriteRenderer> musicMat;

private:
    const Variant& variant;
    int music = 1;
};

}  // namespace tovemark::diceRace
