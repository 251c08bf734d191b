/*
 * Draws everything from one shared Mersenne Twister, created on first use with a random seed.
 * Replaying a seed needs the same calls in the same order, since each draw moves the shared state
 * on and the rejection loops use a varying number of draws.
 */
#include "engine/math/random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are written out below.
std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

float signedValue() {
    return Random::range(-1.0f, 1.0f);
}

}  // namespace

void Random::seed(std::uint32_t seed) {
    generator().seed(seed);
}

void Random::mix(std::uint32_t salt) {
    constexpr std::uint32_t spread = 0x9E3779B9;  // So that near salts start far apart.
    generator().seed(generator()() ^ (salt * spread));
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the count: for 6 values, a draw of 0x80000000 gives 3. The 64-bit
    // types hold even the full int span.
    return static_cast<int>(min + static_cast<std::int64_t>(generator()() * count >> 32));
}

float Random::range(float min, float max) {
    return clamp(lerpUnclamped(min, max, value()), std::min(min, max), std::max(min, max));
}

float Random::value() {
    constexpr float largest24Bits = 0xFFFFFF;
    // A float holds 24 bits exactly, and dividing by the largest makes 1 reachable.
    return static_cast<float>(generator()() >> 8) / largest24Bits;
}

Vector2 Random::insideUnitCircle() {
    while (true) {
        // Braces fix the order of the draws; parentheses would leave it to the compiler.
        const Vector2 point{signedValue(), signedValue()};
        if (point.lengthSquared() <= 1) return point;
    }
}

Vector3 Random::insideUnitSphere() {
    while (true) {
        const Vector3 point{signedValue(), signedValue(), signedValue()};
        if (point.lengthSquared() <= 1) return point;
    }
}

Vector3 Random::onUnitSphere() {
    while (true) {
        const Vector3 point = insideUnitSphere().normalized();
        if (point != Vector3::zero()) return point;
    }
}

}  // namespace engine
