#include "engine/scene/animation_clip.h"

#include <algorithm>

namespace engine {

void AnimationClip::Track::describe(TypeBuilder<Track>& type) {
    type.field("path", &Track::path).field("property", &Track::property).field("curve", &Track::curve);
}

void AnimationClip::describe(TypeBuilder<AnimationClip>& type) {
    type.field("tracks", &AnimationClip::tracks).field("wrap", &AnimationClip::wrap);
}

float AnimationClip::length() const {
    float end = 0;
    for (const Track& track : tracks) end = std::max(end, track.curve.endTime());
    return end;
}

}  // namespace engine
