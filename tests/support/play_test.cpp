/*
 * Starts the app with all its modules and hands scripts to a player, which works on the running
 * engine. Routes are script files in the checkout, named after the game they lead to. Entering a
 * game opens the first scene, runs one frame and then plays its route.
 */
#include "tests/support/play_test.h"

#include <algorithm>

#include "launcher/modules.h"
#include "tests/support/folders.h"
#include "tools/playtest/locator.h"

namespace test {
namespace {

std::filesystem::path routeFolder() {
    return sourceFolder() / "tests" / "routes";
}

}  // namespace

std::vector<std::string> PlayTest::routes() {
    std::vector<std::string> names;
    std::error_code noFolder;
    // With an error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(routeFolder(), noFolder)) {
        if (entry.path().extension() == ".play") names.push_back(entry.path().stem());
    }
    // Directory order is unspecified, so sorting keeps the list the same on each machine.
    std::ranges::sort(names);
    return names;
}

std::filesystem::path PlayTest::routeFile(std::string_view game) {
    return routeFolder() / (std::string(game) + ".play");
}

PlayTest::PlayTest() : EngineTest(tovemark::registerModules) {}

void PlayTest::start() {
    start(tovemark::firstScene);
}

void PlayTest::start(std::string_view scene) {
    runningEngine().loadScene(scene);
    step();
}

void PlayTest::enter(std::string_view game) {
    start();
    player().runFile(routeFile(game));
}

void PlayTest::play(std::string_view script) {
    player().run(script);
}

engine::Vector2 PlayTest::pointOf(std::string_view target) {
    return playtest::locate(target);
}

playtest::Player PlayTest::player() {
    // A new seed each time, or every monkey of a test would do the same.
    return {runningEngine(), output, options.seed + scriptCount_++};
}

}  // namespace test
