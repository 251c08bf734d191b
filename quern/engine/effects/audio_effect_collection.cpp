/*
 * Plays one of several clip variations with a volume and pitch that callers can scale directly or
 * through an intensity. A request first passes the rule for repeated plays, then picks a
 * variation, then takes a voice from a small pool on a scene object made on demand. The pool is
 * ordered by use, with the voice started last at the back, and both the merging of simultaneous
 * plays and the reuse of voices rely on that order. The settings and variations can also be stored
 * as a versioned binary record.
 */
#include "quern/engine/effects/audio_effect_collection.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "quern/engine/resources/resource_database.h"

namespace quern {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Handle;
using engine::Quaternion;
using engine::Vector3;

// `readBytes` accepts this number only, so a change to the layout of the record needs a new one.
constexpr int recordVersion = 1;

// Lets a bare clip be loaded where a collection is expected, wrapped as the single variation with
// default volume and pitch.
Handle<engine::Object> loadCollectionOfClip(std::string_view path) {
    const auto clip = engine::Resources::load<AudioClip>(path);
    if (!clip) return nullptr;
    const auto collection = engine::create<audioEffectCollection>();
    collection->Variations.push_back({clip});
    return collection;
}

bool isSounding(const Handle<AudioSource>& voice) {
    return voice && voice->isPlaying();
}

void writeVariation(binaryWriter& writer, const audioVariation& variation) {
    resourceDatabase::singleton->writeReferenceBytes(writer, variation.Clip);
    // `readVariation` takes the three numbers in this same order.
    for (const float number : {variation.Volume, variation.Pitch.x, variation.Pitch.y}) writer.writeFloat(number);
}

audioVariation readVariation(binaryReader& reader) {
    audioVariation variation;
    variation.Clip = castResource<AudioClip>(
        resourceDatabase::singleton->readReference(reader, resourcePackage::_collectionIndex_audioClip));
    for (float* number : {&variation.Volume, &variation.Pitch.x, &variation.Pitch.y}) *number = reader.readFloat();
    return variation;
}

}  // namespace

void audioVariation::describe(engine::TypeBuilder<audioVariation>& type) {
    using Self = audioVariation;
    type.field("clip", &Self::Clip).field("volume", &Self::Volume).field("pitch", &Self::Pitch);
}

void audioEffectCollection::describe(engine::TypeBuilder<audioEffectCollection>& type) {
    using Self = audioEffectCollection;
    // The strings are the names in stored data and needn't match the members: "order" fills
    // `PlayMode` and "again" fills `Options`.
    type.loader(loadCollectionOfClip)
        .field("clips", &Self::_clips)
        .field("volume", &Self::_volume)
        .field("pitch", &Self::_pitch)
        .field("variations", &Self::Variations)
        .field("order", &Self::PlayMode)
        .field("again", &Self::Options)
        .field("IntensityToPitchMin", &Self::IntensityToPitchMin)
        .field("IntensityToPitchMax", &Self::IntensityToPitchMax)
        .field("IntensityToVolumeMin", &Self::IntensityToVolumeMin)
        .field("IntensityToVolumeMax", &Self::IntensityToVolumeMax)
        .field("ClampIntensity", &Self::ClampIntensity);
}

void audioEffectCollection::onFieldsSet() {
    // Turns the plain clip list into variations that share one volume and pitch. Two clips beside
    // one variation make three. The exchange empties the list, so a second call doesn't add them
    // again.
    for (const auto& clip : std::exchange(_clips, {})) Variations.push_back({clip, _volume, _pitch});
    if (name().empty() && !Variations.empty()) setName(getResourceName(Variations[0].Clip.get()));
}

void audioEffectCollection::initialize() {
    _initialized = true;
    _playCount = 0;
    // -1 stands for no variation and no frame yet. Both are reset together, as `play` uses the
    // variation once the frame matches.
    _lastVariation = -1;
    _lastStartFrame = -1;
}

void audioEffectCollection::shutDown() {
    stop();
    // The voices are components of the speaker, so their handles are dropped with it. The next
    // play builds both anew.
    engine::destroy(std::exchange(_speaker, nullptr));
    _voices.clear();
    _initialized = false;
    _playCount = 0;
}

void audioEffectCollection::play(float volume, float pitch, float delay) {
    // With `Finish`, a request made while any voice still sounds is dropped, not queued.
    if (Variations.empty() || (Options == audioEffectOptions::Finish && isPlaying())) return;
    if (Options == audioEffectOptions::Restart) stop();
    ++_playCount;

    // Copies that start in one frame would add up to a single, far too loud sound.
    const int startFrame = delay > 0 ? -1 : engine::Time::frameCount();
    if (startFrame >= 0 && startFrame == _lastStartFrame && !_voices.empty() && isSounding(_voices.back())) {
        const float wanted = volume * Variations.at(_lastVariation).Volume;
        // The louder request wins. If two plays in one frame want 0.5 and 0.8, a single voice
        // sounds at 0.8, whichever came first.
        return _voices.back()->setVolume(std::max(_voices.back()->volume(), wanted));
    }
    _lastStartFrame = startFrame;

    const audioVariation& variation = nextVariation();
    const bool varies = variation.Pitch.x != variation.Pitch.y;
    AudioSource& voice = nextVoice();
    voice.setClip(variation.Clip);
    voice.setVolume(volume * variation.Volume);
    // Equal ends give a fixed pitch without drawing a random number.
    voice.setPitch(pitch * (varies ? engine::Random::range(variation.Pitch.x, variation.Pitch.y) : variation.Pitch.x));
    voice.playDelayed(delay);
}

// Needs at least one variation, since it divides by their count; `play` returns early when there
// are none.
const audioVariation& audioEffectCollection::nextVariation() {
    const int count = static_cast<int>(Variations.size());
    // After the first pick the last variation is no longer a choice. With four variations and 1
    // played last, skipping 0, 1 or 2 leads to 2, 3 or 0, whereas skipping 3 would come back to 1.
    // With only two, random order simply alternates.
    const int choices = _lastVariation < 0 ? count : count - 1;
    const int skipped = PlayMode == audioPlayMode::Random && choices > 1 ? engine::Random::range(0, choices) : 0;
    _lastVariation = (_lastVariation + 1 + skipped) % count;
    return Variations[_lastVariation];
}

AudioSource& audioEffectCollection::nextVoice() {
    // Voices of a speaker that is gone can't be used again, so the list starts afresh with the new
    // one.
    if (!_speaker) {
        _speaker = engine::SceneObject::create("Audio " + name());
        _voices.clear();
    }

    const auto idle = std::ranges::find_if_not(_voices, isSounding);
    // A new voice is added only while all the others sound and the limit isn't reached.
    if (idle == _voices.end() && std::ssize(_voices) < maxVoices) {
        _voices.push_back(_speaker->addComponent<AudioSource>());
    } else {
        // If all voices are busy, the front one is taken, which was started longest ago, and its
        // sound is cut off.
        const auto reused = idle == _voices.end() ? _voices.begin() : idle;
        // Moves the chosen voice to the back and keeps the order of the rest: with b chosen, a, b,
        // c becomes a, c, b.
        std::rotate(reused, reused + 1, _voices.end());
    }
    return *_voices.back();
}

void audioEffectCollection::stop() {
    for (const auto& voice : _voices) {
        if (voice) voice->stop();
    }
}

bool audioEffectCollection::isPlaying() const {
    return std::ranges::any_of(_voices, isSounding);
}

void audioEffectCollection::playAtIntensity(float intensity, float delay) {
    // Unclamped, the ranges extend past their ends: for volumes from 0.2 to 1, an intensity of 0.5
    // gives 0.6 and 1.5 gives 1.4.
    if (ClampIntensity) intensity = std::clamp(intensity, 0.f, 1.f);
    play(std::lerp(IntensityToVolumeMin, IntensityToVolumeMax, intensity),
         std::lerp(IntensityToPitchMin, IntensityToPitchMax, intensity), delay);
}

// The position, and the rotation in the other overload, have no effect on the sound.
void audioEffectCollection::spawnDelayed(Vector3, float delay, float intensity) {
    playAtIntensity(intensity, delay);
}

void audioEffectCollection::spawnDelayed(Vector3, const Quaternion&, float delay, float intensity) {
    playAtIntensity(intensity, delay);
}

void audioEffectCollection::spawnIntensity(Vector3, float intensity) {
    playAtIntensity(intensity, 0);
}

void audioEffectCollection::spawnIntensity(Vector3, const Quaternion&, float intensity) {
    playAtIntensity(intensity, 0);
}

std::vector<float> audioEffectCollection::clipLengths() const {
    std::vector<float> lengths;
    for (const audioVariation& variation : Variations) {
        if (variation.Clip) lengths.push_back(variation.Clip->length());
    }
    // The single 0 keeps the range from being empty, which `std::ranges::min` and `max` don't
    // allow. The lengths take no account of pitch.
    return lengths.empty() ? std::vector{0.f} : lengths;
}

float audioEffectCollection::getMinLifeTime() const {
    return std::ranges::min(clipLengths());
}

float audioEffectCollection::getMaxLifeTime() const {
    return std::ranges::max(clipLengths());
}

void audioEffectCollection::writeBytes(binaryWriter& writer, iObject*) const {
    writer.writeInt32(recordVersion);
    writer.writeString(name());
    writer.writeInt32(static_cast<int>(PlayMode));
    writer.writeInt32(static_cast<int>(Options));
    writer.writeFloat(IntensityToPitchMin);
    writer.writeFloat(IntensityToPitchMax);
    writer.writeFloat(IntensityToVolumeMin);
    writer.writeFloat(IntensityToVolumeMax);
    writer.writeBool(ClampIntensity);

    writer.writeCount(Variations.size());
    for (const audioVariation& variation : Variations) writeVariation(writer, variation);
}

void audioEffectCollection::readBytes(binaryReader& reader, iObject*) {
    // Another version leaves the collection as it was, with the rest of the record unread.
    if (reader.readInt32() != recordVersion) return;
    setName(reader.readString());
    PlayMode = static_cast<audioPlayMode>(reader.readInt32());
    Options = static_cast<audioEffectOptions>(reader.readInt32());
    IntensityToPitchMin = reader.readFloat();
    IntensityToPitchMax = reader.readFloat();
    IntensityToVolumeMin = reader.readFloat();
    IntensityToVolumeMax = reader.readFloat();
    ClampIntensity = reader.readBool();

    // A count of zero or less adds nothing.
    for (int left = reader.readCount(); left > 0; --left) Variations.push_back(readVariation(reader));
}

}  // namespace quern
