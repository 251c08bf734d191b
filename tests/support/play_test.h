#pragma once

#include <sstream>

#include "tests/support/engine_test.h"
#include "tools/playtest/player.h"

namespace test {

/// The whole app, played from scripts (docs/playtest.md). A script that fails throws, which ends the test.
class PlayTest : public EngineTest {
public:
    /// The names of all routes, in order.
    static std::vector<std::string> routes();
    static std::filesystem::path routeFile(std::string_view game);

protected:
    PlayTest();

    /// Opens the app at its home screen, or at another scene, and runs the first frame.
    void start();
    void start(std::string_view scene);

    /// Opens the app and follows tests/routes/<game>.play into a game.
    void enter(std::string_view game);

    void play(std::string_view script);

    /// Whether an object of that name or path is active.
    static bool isActive(std::string_view nameOrPath) { return static_cast<bool>(engine::Scene::find(nameOrPath)); }

    /// Where a script's target is on the screen.
    static engine::Vector2 pointOf(std::string_view target);

    /// What `tree` has printed.
    std::ostringstream output;

    playtest::Player player();

private:
    std::uint32_t scriptCount_ = 0;
};

}  // namespace test
