/*
 * Gives each clip its own short-lived scene object with an audio source, so that overlapping
 * sounds do not cut one another off. The two play functions differ in where that object stands and
 * both end in playOn.
 */
#include "games/board/common/one_shot.h"

#include "engine/scene/scene_object.h"

namespace tovemark::boardGames {
namespace {

constexpr float fullVolumeDistance = 300;
constexpr std::string_view oneShotName = "One shot audio";

engine::Handle<engine::AudioSource> playOn(const engine::Handle<engine::SceneObject>& object,
                                           const engine::Handle<engine::AudioClip>& clip, float volume) {
    const auto source = object->addComponent<engine::AudioSource>();
    carryFar(*source, volume);
    source->setClip(clip);
    source->play();
    // Destruction is timed by the clip's length, so the returned handle is of use only until then.
    // An empty clip gives a delay of 0.
    engine::destroy(object, clip ? clip->length() : 0);
    return source;
}

}  // namespace

void carryFar(engine::AudioSource& source, float volume) {
    // With linear rolloff, the volume starts to fall only beyond this distance of 300.
    source.setMinDistance(fullVolumeDistance);
    source.setRolloffMode(engine::AudioRolloffMode::Linear);
    source.setVolume(volume);
}

engine::Handle<engine::AudioSource> PlayAudioClipParent3D(const engine::Handle<engine::AudioClip>& clip,
                                                          const engine::Handle<engine::Transform>& parent, float volume,
                                                          std::string_view name) {
    return playOn(engine::SceneObject::create(name, parent), clip, volume);
}

engine::Handle<engine::AudioSource> PlayAudioClip3D(const engine::Handle<engine::AudioClip>& clip,
                                                    engine::Vector3 position, float volume) {
    const auto object = engine::SceneObject::create(oneShotName);
    object->transform().setPosition(position);
    return playOn(object, clip, volume);
}

}  // namespace tovemark::boardGames
