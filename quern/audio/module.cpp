/*
 * Registers the sound switch component and ties its singleton to the audio service's dispose hook.
 */
#include "quern/audio/module.h"

#include "quern/audio/audio_effect_collector.h"
#include "quern/engine/shut_down.h"

namespace quern {

void registerSound(engine::TypeRegistry& types) {
    types.add<audioEffectCollector>();
    // onWake() only fills an empty singleton, so clearing it lets a later instance take the place.
    hooksOf(frameworkService::audio).dispose = [] { audioEffectCollector::singleton = nullptr; };
}

}  // namespace quern
