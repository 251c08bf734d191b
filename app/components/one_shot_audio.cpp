/*
 * Builds a throwaway object under the camera, starts the clip on it and sets the time of its
 * removal, so the returned source is good only for the length of the clip.
 */
#include "app/components/one_shot_audio.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"

namespace tovemark {

namespace {

constexpr float fullVolumeDistance = 300;

}  // namespace

engine::Handle<engine::AudioSource> PlayAudioClipParent3D(const engine::Handle<engine::AudioClip>& clip,
                                                          const engine::Camera& camera, float volume,
                                                          const std::string& name) {
    if (!clip) return nullptr;
    const auto object = engine::SceneObject::create(name, &camera.transform());
    const auto source = object->addComponent<engine::AudioSource>();
    source->setMinDistance(fullVolumeDistance);
    source->setRolloffMode(engine::AudioRolloffMode::Linear);
    source->setVolume(volume);
    source->setClip(clip);
    source->play();
    // Timed from this call and not tied to the playing: pausing or looping the returned source
    // does not put the removal off.
    engine::destroy(object, clip->length());
    return source;
}

}  // namespace tovemark
