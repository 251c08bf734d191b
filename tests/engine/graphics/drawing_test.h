#pragma once

#include <fmt/format.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/texture.h"
#include "tests/support/engine_test.h"

namespace engine {

inline void PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

}  // namespace engine

namespace test {

inline constexpr engine::Color32 red{255, 0, 0};
inline constexpr engine::Color32 green{0, 255, 0};
inline constexpr engine::Color32 blue{0, 0, 255};
inline constexpr engine::Color32 white{255, 255, 255};
inline constexpr engine::Color32 black{0, 0, 0};

MATCHER_P(isAbout, expected, "") {
    constexpr int tolerance = 3;
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

/// Red and green along the bottom, blue and white along the top.
inline engine::Image quarters(int side) {
    engine::Image image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool left = x < side / 2;
            image.at(x, y) = y < side / 2 ? (left ? red : green) : (left ? blue : white);
        }
    }
    return image;
}

/// A 160x120 screen, seen by a camera for which world points are screen pixels. The resource "quarters" is 40x40.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        restart(160, 120);
        writeResource("quarters.png", engine::encodePng(quarters(40)));
        camera = spawn("{name: camera, at: [80, 60, -100], Camera: {size: 60}}")->getComponent<engine::Camera>();
    }

    /// Spawns an object and gives one of its components.
    template <class T>
    engine::Handle<T> add(std::string_view yaml) {
        return spawn(yaml)->getComponent<T>();
    }

    static int drawCalls() {
        screenshot();
        return engine::graphics::statistics().drawCalls;
    }

    engine::Handle<engine::Camera> camera;
};

}  // namespace test
