#pragma once

#include "engine/audio/audio_source.h"
#include "vantu/engine_types.h"

namespace vantu::SoundPlayer {

/// Plays a clip once from a temporary source at that place.
inline void Play3DSound(const Handle<AudioClip>& clip, Vector3 location, float volume) {
    engine::AudioSource::playClipAtPoint(clip, location, volume);
}

/// The same from the origin, and as loud wherever the listener is.
inline void Play2DSound(const Handle<AudioClip>& clip, float volume) {
    if (const auto source = engine::AudioSource::playClipAtPoint(clip, {}, volume)) source->setSpatialBlend(0);
}

}  // namespace vantu::SoundPlayer
