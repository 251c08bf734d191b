// Any bytes as the saved car of an open garage.

#include <iostream>

#include "engine/platform/engine.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "games/garage/garage_screen.h"
#include "launcher/modules.h"
#include "tests/fuzz/fuzzing.h"
#include "tests/support/folders.h"
#include "tools/playtest/player.h"

namespace {

using engine::Preferences;
using tovemark::GarageScreen;

constexpr std::string_view key = "Garage.Brolf";

// The screen saves under the key, so the text read back is the car as it stands now, not what was
// last put in the store.
std::string savedCar() {
    GarageScreen::Instance->SaveParts();
    return Preferences::getString(key);
}

bool loadCar(std::string_view text) {
    Preferences::setString(key, text);
    return GarageScreen::Instance->LoadParts();
}

engine::Engine& enterGarage() {
    engine::Engine& running = fuzz::startEngine(tovemark::registerModules);
    running.loadScene(tovemark::firstScene);
    running.step();
    playtest::Player(running, std::cout, 1).runFile(test::sourceFolder() / "tests/routes/garage.play");
    return running;
}

}  // namespace

void fuzz::tryInput(std::string_view input) {
    static engine::Engine& running = enterGarage();
    // Taken after the garage is entered and before any input is loaded, so it is a car known to be
    // sound.
    static const std::string firstCar = savedCar();

    // The result is ignored, since a damaged car may be refused. Either way the parts on screen
    // must be whole after a frame.
    loadCar(input);
    running.step();
    for (const auto& part : GarageScreen::Instance->ActiveParts()) require(part && part->active(), "The car is whole.");

    // Going by way of the first car also gives every input the same start.
    const std::string car = savedCar();
    require(loadCar(firstCar) && savedCar() == firstCar, "A sound car loads after any other.");
    // The car saved after the input has to load and save to the same text, even if the input
    // itself was changed on loading.
    require(loadCar(car) && savedCar() == car, "The car that came of it can be saved and loaded.");
    loadCar(firstCar);
    // The count isn't reset here, so it covers the start of the garage as well.
    require(engine::loggedErrorCount() == 0, "No error is logged.");
}
