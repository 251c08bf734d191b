#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

#include "engine/math/vector.h"

namespace playtest {

/// Plays like a two-year-old: up to five fingers tap, hold and drag, half of them aimed at buttons.
/// It has a random source of its own, so it leaves the game's alone.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : random_(seed) {}

    /// Whether a button's name says that it leaves the game: it has the word back, home, exit or quit in it.
    static bool isWayOut(std::string_view buttonName);

    /// Feeds the input for the next frame.
    void act();

    /// Lifts all its fingers.
    void letGo();

private:
    struct Gesture {
        engine::Vector2 from;
        engine::Vector2 to;
        int frames = 0;
        int framesDone = 0;
    };

    std::optional<Gesture> plan();
    engine::Vector2 choosePoint();
    float between(float low, float high);
    bool happens(float chance) { return between(0, 1) < chance; }

    std::mt19937 random_;
    std::array<std::optional<Gesture>, 5> fingers_;
};

}  // namespace playtest
