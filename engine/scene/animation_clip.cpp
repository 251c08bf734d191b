/*
 * Declares the fields a clip is read into, cuts a clip down to a frame range by resampling its
 * curves, and rejects tracks that nothing could play. Trimming measures the clip with `length`
 * first, then replaces the keys of each track in place.
 */
#include "engine/scene/animation_clip.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/math/scalar.h"
#include "engine/scene/data_node.h"

namespace engine {

void AnimationClip::Track::describe(TypeBuilder<Track>& type) {
    type.field("path", &Track::path).field("property", &Track::property).field("curve", &Track::curve);
}

void AnimationClip::describe(TypeBuilder<AnimationClip>& type) {
    type.field("tracks", &AnimationClip::tracks).field("wrap", &AnimationClip::wrap);
}

void AnimationClip::trim(int firstFrame, int lastFrame, bool addLoopFrame) {
    constexpr float frameRate = 60;
    const int finalFrame = std::max(ceilToInt(length() * frameRate), 0);
    firstFrame = std::clamp(firstFrame, 0, finalFrame);
    // The lower bound is the clamped first frame, so at least one frame remains. In a half-second
    // clip, `trim(10, 99, false)` keeps frames 10 to 30, which is 21 keys.
    const int frames = std::clamp(lastFrame, firstFrame, finalFrame) - firstFrame + 1;

    for (Track& track : tracks) {
        std::vector<Keyframe> keys;
        for (int frame = 0; frame < frames; ++frame) {
            keys.push_back({frame / frameRate, track.curve.evaluate((firstFrame + frame) / frameRate)});
        }
        // The loop key comes one frame after the last kept one; with 21 frames it lies at 21/60.
        if (addLoopFrame) keys.push_back({frames / frameRate, keys.front().value});

        track.curve.setKeys(std::move(keys));
        track.curve.smoothTangents();
    }
}

void AnimationClip::checkRead(const DataNode& source) const {
    const DataNode* written = source.isMap() ? source.find("tracks") : nullptr;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].canBeDriven()) continue;
        // Blames the track's own entry if the source lists it, else the whole source.
        const DataNode& at = written && written->isList() && i < written->items.size() ? written->items[i] : source;
        at.fail(
            fmt::format("clip '{}' drives '{}', which is neither a part of the pose nor a field that a class declares",
                        name(), tracks[i].property));
    }
}

float AnimationClip::length() const {
    float end = 0;
    for (const Track& track : tracks) end = std::max(end, track.curve.endTime());
    return end;
}

}  // namespace engine
