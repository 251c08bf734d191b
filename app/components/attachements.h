#pragma once

// Components that only carry a value for whoever finds their object.

#include "engine/audio/audio_clip.h"
#include "engine/math/color.h"
#include "quern/engine/component_extended.h"

namespace tovemark {

/// The colour that a palette button stands for.
class ColorAttachement : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<ColorAttachement>& type) { type.field("Color", &ColorAttachement::Color); }

    engine::Color Color;
};

/// The sound that a part makes.
class audioAttachement : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<audioAttachement>& type) { type.field("Clip", &audioAttachement::Clip); }

    engine::Handle<engine::AudioClip> Clip;
};

}  // namespace tovemark
