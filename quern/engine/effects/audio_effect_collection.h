#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_source.h"
#include "quern/engine/effects/effect.h"

namespace quern {

/// One way in which an effect can sound.
struct audioVariation {
    static void describe(engine::TypeBuilder<audioVariation>& type);

    engine::Handle<engine::AudioClip> Clip;
    float Volume = 1;
    engine::Vector2 Pitch{1, 1};  ///< The least and the most; drawn anew each time.
};

/// How the next variation is chosen. Random never picks the same one twice in a row.
enum class audioPlayMode { Random, Sequential };

/// What happens to the sound when it is played again before it has ended.
enum class audioEffectOptions { Overlap, Restart, Finish };

/// A sound effect: its variations and the sources that play them. Its id is its name, which is its first clip's by
/// default. A clip's path loads as a collection of that one clip. It sounds the same from every position.
class audioEffectCollection : public engine::Asset, public iEffectSpawner {
public:
    /// How many of it can overlap; one more cuts off the oldest.
    static constexpr int maxVoices = 6;

    static void describe(engine::TypeBuilder<audioEffectCollection>& type);

    std::string id() const override { return name(); }

    /// False without variations, before `initialize` and after `shutDown`.
    bool isInitialized() const { return _initialized && !Variations.empty(); }
    void initialize();

    /// Stops and releases its sources.
    void shutDown();

    /// `volume` scales the variation's own; the result is capped at 1.
    void play(float volume = 1, float pitch = 1, float delay = 0);
    void stop();
    bool isPlaying() const;

    /// How often it has been started since `initialize`.
    int playCount() const { return _playCount; }

    using iEffectSpawner::spawn;

    void spawn(engine::Vector3) override { play(); }
    void spawnDelayed(engine::Vector3, const engine::Quaternion&, float delay) override { play(1, 1, delay); }
    void spawnDelayed(engine::Vector3, float delay, float intensity) override;
    void spawnDelayed(engine::Vector3, const engine::Quaternion&, float delay, float intensity) override;
    void spawnIntensity(engine::Vector3, float intensity) override;
    void spawnIntensity(engine::Vector3, const engine::Quaternion&, float intensity) override;

    float getMinLifeTime() const override;
    float getMaxLifeTime() const override;

    void writeBytes(binaryWriter& writer, iObject* sender) const override;
    void readBytes(binaryReader& reader, iObject* sender) override;
    void onFieldsSet() override;

    std::vector<audioVariation> Variations;
    audioPlayMode PlayMode = audioPlayMode::Random;
    audioEffectOptions Options = audioEffectOptions::Overlap;

    // The pitch and volume factors at intensity 0 and 1.
    float IntensityToPitchMin = 1;
    float IntensityToPitchMax = 1;
    float IntensityToVolumeMin = 0;
    float IntensityToVolumeMax = 1;
    bool ClampIntensity = true;

private:
    void playAtIntensity(float intensity, float delay);
    const audioVariation& nextVariation();
    engine::AudioSource& nextVoice();
    std::vector<float> clipLengths() const;

    // The short way to write variations that differ only in their clip.
    std::vector<engine::Handle<engine::AudioClip>> _clips;
    float _volume = 1;
    engine::Vector2 _pitch{1, 1};

    bool _initialized = false;
    int _playCount = 0;
    int _lastVariation = -1;
    int _lastStartFrame = -1;  ///< -1 when the newest voice was delayed.
    engine::Handle<engine::SceneObject> _speaker;
    std::vector<engine::Handle<engine::AudioSource>> _voices;  ///< On the speaker; the newest is last.
};

}  // namespace quern
