/*
 * Plays a race's clips and switches the app's sound on or off. On waking, the component publishes
 * itself through X and looks for a source on its own object if none was set. Play goes through
 * that source, while the music switch acts on the listener instead.
 */
#include "games/board/dice_race/sounds.h"

#include "engine/audio/audio_listener.h"
#include "engine/storage/preferences.h"
#include "vantu/keepbox.h"

namespace tovemark::diceRace {
namespace {

constexpr float fullVolumeDistance = 300;

void carryFar(AudioSource& source, float volume) {
    source.setMinDistance(fullVolumeDistance);
    source.setRolloffMode(engine::AudioRolloffMode::Linear);
    source.setVolume(volume);
}

}  // namespace

void Sounds::describe(engine::TypeBuilder<Sounds>& type) {
    type.order(-1)  // The menu and the game use it as they wake.
        .field("source", &Sounds::source)
        .field("wheelSource", &Sounds::wheelSource)
        .field("clap", &Sounds::clap)
        .field("click", &Sounds::click)
        .field("firework", &Sounds::firework)
        .field("indicator", &Sounds::indicator)
        .field("dice", &Sounds::dice)
        .field("goodcard", &Sounds::goodcard)
        .field("badcard", &Sounds::badcard)
        .field("wheelSound", &Sounds::wheelSound)
        .field("greenArrow", &Sounds::greenArrow)
        .field("redArrow", &Sounds::redArrow)
        .field("musicTex", &Sounds::musicTex)
        .field("musicMat", &Sounds::musicMat);
}

void Sounds::onWake() {
    X = this;
    if (!source) source = sceneObject().getComponent<AudioSource>();
}

// With two pictures in musicTex, a value of 2 throws at the lookup, before the volume or the
// stored choice changes.
void Sounds::setMusix(int value) {
    musicMat->setSprite(musicTex.at(value));
    music = value;
    engine::AudioListener::setVolume(static_cast<float>(value));
    vantu::KeepboxX::SetInt(musicKey, value);
    engine::Preferences::save();
}

void Sounds::Play(const Handle<AudioClip>& clip, float vol, float delay) {
    if (!source) return;
    // Other races ignore vol and keep the volume that the source already has.
    if (variant.playSetsVolume) carryFar(*source, vol);
    source->setClip(clip);
    source->playDelayed(delay);
}

}  // namespace tovemark::diceRace
