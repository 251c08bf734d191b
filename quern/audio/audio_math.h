#pragma once

namespace engine {
class AudioSource;
}

/// Between a source's volume and how loud it seems to the ear.
namespace quern::audioMath {

/// Twice as loud to the ear takes about ten decibels.
inline constexpr float loudnessExponent = 0.6f;

/// A volume above 1 gives a loudness above 1; a negative one gives 0.
float toLoudness(float volume);

float loudness(const engine::AudioSource& source);

/// The loudness is clamped to 0..1.
void setLoudness(engine::AudioSource& source, float loudness);

}  // namespace quern::audioMath
