/*
 * Registers the clips and the sound switch with the engine and plays every clip through the one
 * shared source, which gets its clip and volume anew at each call.
 */
#include "games/board/four_in_a_row/sounds.h"

#include "engine/audio/audio_listener.h"
#include "games/board/common/one_shot.h"

namespace tovemark::FIARN {

void Sounds::describe(engine::TypeBuilder<Sounds>& type) {
    type.named("FIARN.Sounds")
        .order(-1)
        .field("music", &Sounds::music)
        .field("clap", &Sounds::clap)
        .field("click", &Sounds::click)
        .field("firework", &Sounds::firework)
        .field("Bg", &Sounds::Bg)
        .field("tokenDrop", &Sounds::tokenDrop)
        .field("tokenInBox", &Sounds::tokenInBox)
        .field("blink", &Sounds::blink)
        .field("source", &Sounds::source);
}

void Sounds::setMusix(int value) {
    music = value;
    // The switch value is the volume itself: 0 is silent, 1 is full.
    engine::AudioListener::setVolume(static_cast<float>(value));
}

void Sounds::Play(const engine::Handle<engine::AudioClip>& clip, float vol, float delay) {
    // Until the menu sets the source, calls play nothing.
    if (!source) return;
    source->setClip(clip);
    boardGames::carryFar(*source, vol);
    delay > 0 ? source->playDelayed(delay) : source->play();
}

}  // namespace tovemark::FIARN
