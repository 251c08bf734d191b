// Any bytes as the saved city: four vehicle counts of four bytes, then a byte for each cell, column by column.

#include <climits>
#include <cstring>
#include <vector>

#include "engine/platform/engine.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "games/garage/city/city_build_script.h"
#include "launcher/modules.h"
#include "tests/fuzz/fuzzing.h"

namespace {

using engine::Preferences;
using tovemark::CityBuilder::CityBuildScript;

constexpr int cellCount = CityBuildScript::SquareW * CityBuildScript::SquareH;

/// Small kinds mostly, and now and then the ends of the range.
int cellValue(unsigned char byte) {
    // As signed bytes these two would be 127 and -128, and they stand for the extremes instead.
    // Other bytes keep their signed value: 0x05 is 5 and 0xff is -1, an empty cell.
    if (byte == 0x7f) return INT_MAX;
    if (byte == 0x80) return INT_MIN;
    return static_cast<signed char>(byte);
}

void store(std::string_view input) {
    // Keys that a short input doesn't reach must be missing, not left from the input before.
    Preferences::deleteAll();
    for (int i = 0; i < CityBuildScript::vehicleKinds; ++i) {
        // substr throws when it starts past the end, so the start is held to the size. With six
        // bytes, kind 0 takes four, kind 1 takes two with the rest zero, and later kinds get no
        // key.
        const std::string_view bytes = input.substr(std::min<std::size_t>(input.size(), 4 * i), 4);
        int count = 0;
        std::memcpy(&count, bytes.data(), bytes.size());
        if (!bytes.empty()) Preferences::setInt(CityBuildScript::vehicleKey(i), count);
    }
    const std::string_view cells = input.substr(std::min<std::size_t>(input.size(), 4 * CityBuildScript::vehicleKinds));
    for (int cell = 0; cell < cellCount && cell < std::ssize(cells); ++cell) {
        // The cells run down one column before the next: if a column had 10 cells, cell 23 would
        // be x 2, y 3.
        const int x = cell / CityBuildScript::SquareH;
        const int y = cell % CityBuildScript::SquareH;
        Preferences::setInt(CityBuildScript::cellKey(x, y), cellValue(static_cast<unsigned char>(cells[cell])));
    }
}

/// Opens the city on the store as it stands, and saves it. The cells as saved.
std::vector<int> openAndSave(engine::Engine& running) {
    // Loading the scene again builds the city from the store, so nothing is carried over from the
    // city that was open.
    running.loadScene("CityBuildingScene");
    running.step();
    running.step();
    const auto city = engine::Scene::findComponent<CityBuildScript>();
    fuzz::require(city && city->Save(), "The city opens and saves.");
    std::vector<int> saved;
    for (int x = 0; x < CityBuildScript::SquareW; ++x) {
        for (int y = 0; y < CityBuildScript::SquareH; ++y) {
            // The default of -2 tells a cell that was never saved from an empty one, which is -1,
            // and so fails the check below.
            const int kind = Preferences::getInt(CityBuildScript::cellKey(x, y), -2);
            fuzz::require(kind == -1 || (kind >= 0 && kind < std::ssize(city->PrefabArray)),
                          "A saved cell is empty or holds a kind that there is.");
            saved.push_back(kind);
        }
    }
    return saved;
}

}  // namespace

void fuzz::tryInput(std::string_view input) {
    static engine::Engine& running = startEngine(tovemark::registerModules);

    store(input);
    const std::vector<int> first = openAndSave(running);
    // The first opening may alter damaged cells, so its result is compared with a second opening,
    // not with the input. The store isn't cleared in between, and the second city therefore starts
    // from what the first one saved.
    require(openAndSave(running) == first, "The city that was saved opens as it was.");
    require(engine::loggedErrorCount() == 0, "No error is logged.");
}
