#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"

namespace tovemark::boardGames {

/// Plays a clip once from a new object under `parent`, which goes when the clip has ended. Board games name the
/// object "One shot audio", the dice races "One shot audio2".
engine::Handle<engine::AudioSource> PlayAudioClipParent3D(const engine::Handle<engine::AudioClip>& clip,
                                                          const engine::Handle<engine::Transform>& parent,
                                                          float volume = 1, std::string_view name = "One shot audio");
/// The same at a place in the world, without a parent.
engine::Handle<engine::AudioSource> PlayAudioClip3D(const engine::Handle<engine::AudioClip>& clip,
                                                    engine::Vector3 position, float volume = 1);

/// Gives a source the reach that the board games play their clips with.
void carryFar(engine::AudioSource& source, float volume);

}  // namespace tovemark::boardGames
