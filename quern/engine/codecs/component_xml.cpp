/*
 * Turns lights, animations and audio sources into XML elements and applies such elements to them.
 * Writing chains one attribute after another onto a new element; reading pairs attribute names
 * with fields or setters of the target. Clips are not stored in the element but referred to by
 * name, and reading resolves them through the shared iAssetLookup::current. While no lookup is
 * set, the clips of the target stay as they are.
 */
#include "quern/engine/codecs/component_xml.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/animation.h"
#include "quern/engine/codecs/asset_lookup.h"
#include "quern/engine/codecs/xml_settings.h"

namespace quern::plinthXml {
namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::AudioSource;
using engine::Handle;
using engine::Light;
using xmlSettings::reader;
using xmlSettings::writer;

/// The clip as an entry of "Animations" asks for it: itself, or a renamed or shortened copy.
Handle<AnimationClip> adaptClip(const Handle<AnimationClip>& clip, const xmlNode& entry) {
    const std::string localName = entry.tryGetAttributeString("LocalName", clip->name());
    const xmlAttribute* range = entry.tryGetAttribute("Range");
    // An entry that changes nothing shares the clip that was looked up.
    if (!range && localName == clip->name()) return clip;

    // Renaming or trimming the clip itself would change it for everything else that holds it, so
    // the changes go to a new clip. It takes over just the wrap mode and the tracks; whatever else
    // a copy should keep has to be added here.
    const auto copy = engine::create<AnimationClip>();
    copy->setName(localName);
    copy->wrap = clip->wrap;
    copy->tracks = clip->tracks;
    // A range with the values 10 and 40 gives trim(10, 40, false). AddLoopFrame counts only
    // together with a range.
    if (range) copy->trim(range->tryGetInt(0), range->tryGetInt(1), entry.tryGetAttributeBool("AddLoopFrame", false));
    return copy;
}

}  // namespace

// The culling mask is written as its bare value, not as layer names.
xmlNode toXml(const Light& light) {
    return writer("Light")
        .put("LightType", light.type)
        .put("Color", light.color)
        .put("Shadows", light.shadows)
        .put("ShadowStrength", light.shadowStrength)
        .put("ShadowBias", light.shadowBias)
        .put("Range", light.range)
        .put("SpotAngle", light.spotAngle)
        .put("RenderMode", light.renderMode)
        .put("CullingMask", light.cullingMask.value);
}

void fromXml(Light& light, const xmlNode& node) {
    reader(light, node)
        .take("LightType", &Light::type)
        .take("Color", &Light::color)
        .take("Intensity", &Light::intensity)
        .take("Shadows", &Light::shadows)
        .take("ShadowStrength", &Light::shadowStrength)
        .take("ShadowBias", &Light::shadowBias)
        .take("Range", &Light::range)
        .take("SpotAngle", &Light::spotAngle)
        .take("RenderMode", &Light::renderMode)
        .take("CullingMask", &Light::cullingMask);
}

xmlNode toXml(const Animation& animation) {
    xmlNode clips("Animations");
    for (const auto& clip : animation.clips) {
        // The clip's name becomes the name of the child element, which is what fromXml looks up.
        // Empty slots have no name to write and are passed over.
        if (clip) clips.createChild(clip->name());
    }

    return writer("Animation")
        .put("PlayAutomatically", animation.playAutomatically)
        .put("AnimatePhysics", animation.animatePhysics)
        .put("CullingType", animation.cullingType)
        .putName("Clip", animation.clip)
        .child(std::move(clips));
}

void fromXml(Animation& animation, const xmlNode& node) {
    reader(animation, node)
        .take("PlayAutomatically", &Animation::playAutomatically)
        .take("AnimatePhysics", &Animation::animatePhysics)
        .take("CullingType", &Animation::cullingType);

    const xmlNode* entries = node.tryFindChild("Animations");
    // Without a list of clips or a lookup the Clip attribute is ignored as well, so the default
    // clip stays.
    if (!entries || !iAssetLookup::current) return;

    for (const xmlNode& entry : *entries) {
        if (const auto clip = iAssetLookup::current->findAnimationClip(entry.name)) {
            // Clips are added to those the animation already has; nothing here removes any.
            animation.addClip(adaptClip(clip, entry));
        }
    }
    // This has to follow the loop, because the default is searched among the animation's own
    // states, not among the assets. A name without a state clears the default, while a missing
    // attribute keeps it.
    if (const xmlAttribute* defaultClip = node.tryGetAttribute("Clip")) {
        const auto state = animation.state(defaultClip->value());
        animation.clip = state ? state->clip : nullptr;
    }
}

xmlNode toXml(const AudioSource& source) {
    return writer("AudioSource")
        .put("Volume", source.volume())
        .put("Pitch", source.pitch())
        .put("Loop", source.loop())
        .put("Mute", source.mute())
        .put("PlayOnAwake", source.playOnAwake())
        .put("BypassEffects", source.bypassEffects())
        .putName("Clip", source.clip())
        .put("DopplerLevel", source.dopplerLevel())
        .put("IgnoreListenerPause", source.ignoreListenerPause())
        .put("IgnoreListenerVolume", source.ignoreListenerVolume())
        .put("MaxDistance", source.maxDistance())
        .put("MinDistance", source.minDistance())
        .put("Pan", source.pan())
        .put("SpatialBlend", source.spatialBlend())
        .put("Priority", source.priority())
        .put("RolloffMode", source.rolloffMode())
        .put("Spread", source.spread())
        .put("VelocityUpdateMode", source.velocityUpdateMode())
        .put("Time", source.time());
}

void fromXml(AudioSource& source, const xmlNode& node) {
    // The reader is kept in a variable because setting the clip interrupts the chain.
    reader settings(source, node);
    settings.take("Volume", &AudioSource::setVolume)
        .take("Pitch", &AudioSource::setPitch)
        .take("Loop", &AudioSource::setLoop)
        .take("Mute", &AudioSource::setMute)
        .take("PlayOnAwake", &AudioSource::setPlayOnAwake)
        .take("BypassEffects", &AudioSource::setBypassEffects);

    const xmlAttribute* clip = node.tryGetAttribute("Clip");
    // Whatever the lookup gives is set, even nothing. The old clip stays only if the attribute or
    // the lookup is missing.
    if (clip && iAssetLookup::current) source.setClip(iAssetLookup::current->findAudioClip(clip->value()));

    settings.take("DopplerLevel", &AudioSource::setDopplerLevel)
        .take("IgnoreListenerPause", &AudioSource::setIgnoreListenerPause)
        .take("IgnoreListenerVolume", &AudioSource::setIgnoreListenerVolume)
        .take("MaxDistance", &AudioSource::setMaxDistance)
        .take("MinDistance", &AudioSource::setMinDistance)
        .take("Pan", &AudioSource::setPan)
        .take("SpatialBlend", &AudioSource::setSpatialBlend)
        .take("Priority", &AudioSource::setPriority)
        .take("RolloffMode", &AudioSource::setRolloffMode)
        .take("Spread", &AudioSource::setSpread)
        .take("VelocityUpdateMode", &AudioSource::setVelocityUpdateMode);

    // The place in the clip comes last, once the clip it refers to is set. Time wins over
    // TimeSamples: with Time 1.5 and TimeSamples 100, only setTime(1.5) is called. toXml writes
    // Time alone.
    if (node.hasAttribute("Time")) {
        settings.take("Time", &AudioSource::setTime);
    } else {
        settings.take("TimeSamples", &AudioSource::setTimeSamples);
    }
}

}  // namespace quern::plinthXml
