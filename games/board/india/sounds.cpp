/*
 * Starts clips on one source and applies the music setting, which reaches the listener's volume,
 * the switch's sprite and the stored preference in one call. Callers find the component through
 * `X`, which is set as it wakes.
 */
#include "games/board/india/sounds.h"

#include "engine/audio/audio_listener.h"
#include "engine/storage/preferences.h"
#include "vantu/keepbox.h"

namespace tovemark::India {

void Sounds::describe(engine::TypeBuilder<Sounds>& type) {
    type.named("India.Sounds")
        .order(-2)  // Others read `X` as they wake.
        .field("music", &Sounds::music)
        .field("musicTex", &Sounds::musicTex)
        .field("musicMat", &Sounds::musicMat)
        .field("source", &Sounds::source)
        .field("wheelSource", &Sounds::wheelSource)
        .field("clap", &Sounds::clap)
        .field("click", &Sounds::click)
        .field("firework", &Sounds::firework)
        .field("Bg", &Sounds::Bg)
        .field("indicator", &Sounds::indicator)
        .field("dice", &Sounds::dice)
        .field("goodcard", &Sounds::goodcard)
        .field("badcard", &Sounds::badcard)
        .field("wheel", &Sounds::wheel)
        .action("Play", &Sounds::playByName);
}

void Sounds::setMusix(int value) {
    music = value;
    engine::AudioListener::setVolume(static_cast<float>(value));
    // The value doubles as an index into `musicTex`, so 0 shows the first sprite and 1 the second.
    // A value outside the list leaves the picture alone but is still stored.
    if (musicMat && value >= 0 && value < static_cast<int>(musicTex.size()))
        musicMat->setSprite(musicTex[static_cast<std::size_t>(value)]);
    vantu::KeepboxX::SetInt("music", value);
    engine::Preferences::save();
}

void Sounds::Play(const Handle<engine::AudioClip>& clip, float, float delay) {
    if (!source) return;
    source->setClip(clip);
    // A delay of zero or less starts the clip at once.
    delay > 0 ? source->playDelayed(delay) : source->play();
}

}  // namespace tovemark::India
