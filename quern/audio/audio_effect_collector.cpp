/*
 * Keeps the sound switch as an integer preference and mirrors it, inverted, in the engine's mute
 * state. setAudioEnabled() writes both, and a waking component applies the stored value again.
 */
#include "quern/audio/audio_effect_collector.h"

#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"

namespace quern {
namespace {

constexpr std::string_view switchKey = "AudioEnabled";

}  // namespace

void audioEffectCollector::describe(engine::TypeBuilder<audioEffectCollector>& type) {
    type.alias("AudioEffectCollector");
}

bool audioEffectCollector::AudioEnabled() {
    return engine::Preferences::getInt(switchKey, 1) != 0;
}

void audioEffectCollector::setAudioEnabled(bool enabled) {
    engine::Preferences::setInt(switchKey, enabled ? 1 : 0);
    engine::audio::setMuted(!enabled);
}

void audioEffectCollector::onWake() {
    // The first to wake keeps the place; later ones still apply the setting below.
    if (!singleton) singleton = this;
    engine::audio::setMuted(!AudioEnabled());
}

}  // namespace quern
