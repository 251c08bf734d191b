#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/math/vector.h"

namespace engine {

/// The one source of chance. The same seed gives the same numbers on every platform.
class Random {
public:
    /// Restarts the sequence.
    static void seed(std::uint32_t seed);
    /// Stirs a number into the sequence: what follows depends on it and on all drawn before, and replays as they do.
    static void mix(std::uint32_t salt);

    /// An int in [min, max); min for an empty range.
    static int range(int min, int max);
    /// A float in [min, max]. The limits may come in either order.
    static float range(float min, float max);
    /// A float in [0, 1].
    static float value();

    /// Evenly spread points in or on the shapes of radius 1.
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();

    /// Puts the items of a list in random order.
    template <class List>
    static void shuffle(List& items) {
        using std::swap;
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) swap(items[i], items[range(0, i + 1)]);
    }
};

}  // namespace engine
