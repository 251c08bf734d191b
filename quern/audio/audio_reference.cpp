/*
 * Narrows the general effect reference to audio effect collections. accepts() and objectType()
 * both name that type, and play() goes through collection(), so a missing effect is simply
 * skipped.
 */
#include "quern/audio/audio_reference.h"

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "quern/engine/effects/audio_effect_collection.h"

namespace quern {

bool audioReference::initialize(iObject* sender) {
    // An empty id means that no sound was chosen, so that failure is not logged.
    if (!tryInitialize(sender) && !id().empty()) {
        engine::logWarning(fmt::format("AudioReference \"{}\" failed to initialize properly!", id()));
    }
    return isInitialized();
}

const std::type_info& audioReference::objectType() const {
    return typeid(audioEffectCollection);
}

void audioReference::play(float volume) {
    if (const auto sound = collection()) sound->play(volume);
}

engine::Handle<audioEffectCollection> audioReference::collection() {
    return effect().as<audioEffectCollection>();
}

bool audioReference::accepts(const iEffectSpawner& effect) const {
    return dynamic_cast<const audioEffectCollection*>(&effect) != nullptr;
}

}  // namespace quern
