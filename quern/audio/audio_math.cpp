/*
 * Converts between volume and loudness with a power law and its inverse.
 */
#include "quern/audio/audio_math.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"

namespace quern {

float audioMath::toLoudness(float volume) {
    // A negative base with a fractional exponent would give NaN, hence the floor. Volume 0.5 gives
    // about 0.66.
    return std::pow(std::max(volume, 0.f), loudnessExponent);
}

float audioMath::loudness(const engine::AudioSource& source) {
    return toLoudness(source.volume());
}

void audioMath::setLoudness(engine::AudioSource& source, float loudness) {
    source.setVolume(std::pow(std::clamp(loudness, 0.f, 1.f), 1 / loudnessExponent));
}

}  // namespace quern
