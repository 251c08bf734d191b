#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"

namespace tovemark {

/// Plays a clip once from an object under the camera at its place, audible over 300 units, which goes when the clip
/// has ended. Nothing without a clip.
engine::Handle<engine::AudioSource> PlayAudioClipParent3D(const engine::Handle<engine::AudioClip>& clip,
                                                          const engine::Camera& camera, float volume = 1,
                                                          const std::string& name = "One shot audio2");

}  // namespace tovemark
