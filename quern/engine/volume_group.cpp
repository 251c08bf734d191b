/*
 * Keeps a volume and copies it to and from the preferences under `PrefId`. `setVolume` changes
 * only the member, so `SavePref` must follow before the preferences hold the new value.
 */
#include "quern/engine/volume_group.h"

#include "engine/scene/type_builder.h"
#include "engine/storage/preferences.h"
#include "quern/core/mathr.h"

namespace quern {

void volumeGroup::describe(engine::TypeBuilder<volumeGroup>& type) {
    type.field("PrefId", &volumeGroup::PrefId).field("_volume", &volumeGroup::_volume);
}

void volumeGroup::setVolume(float volume) {
    _volume = mathr::saturate(volume);
}

void volumeGroup::SavePref() const {
    engine::Preferences::setFloat(PrefId, _volume);
}

void volumeGroup::LoadPref() {
    _volume = engine::Preferences::getFloat(PrefId, 1);
}

}  // namespace quern
