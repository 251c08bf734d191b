// Any bytes as the stored counts of medals and stars: int32s for the medals of all games and of one, then for the
// stars, then a byte of stars won.

#include <cstring>
#include <iostream>
#include <ranges>
#include <string>
#include <utility>

#include "app/rewards/prize_room.h"
#include "engine/platform/engine.h"
#include "engine/storage/preferences.h"
#include "games/garage/star_score_screen.h"
#include "launcher/modules.h"
#include "tests/fuzz/fuzzing.h"
#include "tests/support/folders.h"
#include "tools/playtest/player.h"

namespace {

using engine::Preferences;
using tovemark::medal;
using tovemark::StarScoreScreen;
namespace prizeRoom = tovemark::prizeRoom;

constexpr std::string_view game = "wackAmole";
constexpr std::string_view starsKey = "StarsCollected";
const std::pair<medal, std::string> kinds[] = {
    {medal::bronze, "Bronze"}, {medal::silver, "Silver"}, {medal::gold, "Gold"}};

/// The next int32 of the input; the key is left out when the input has ended.
void storeNext(std::string_view& input, const std::string& key) {
    // Takes up to four bytes from the front, and stays valid when fewer are left, since substr
    // cuts the length short.
    const std::string_view bytes = input.substr(0, 4);
    input.remove_prefix(bytes.size());
    int value = 0;
    // The value starts at zero, so a tail of one to three bytes leaves the rest zero: on a
    // little-endian machine a last single byte 05 is stored as 5.
    std::memcpy(&value, bytes.data(), bytes.size());
    if (bytes.empty()) {
        // The preferences outlive an input, so a key that was merely skipped would still hold the
        // number from the one before.
        Preferences::deleteKey(key);
    } else {
        Preferences::setInt(key, value);
    }
}

// Plays the recorded route into the garage, since the checks below need the star bank that exists
// there. It is costly, so the caller keeps the result in a static.
engine::Engine& enterGarage() {
    engine::Engine& running = fuzz::startEngine(tovemark::registerModules);
    running.loadScene(tovemark::firstScene);
    running.step();
    playtest::Player(running, std::cout, 1).runFile(test::sourceFolder() / "tests/routes/garage.play");
    fuzz::require(static_cast<bool>(StarScoreScreen::singleton), "The garage has its star bank.");
    return running;
}

}  // namespace

void fuzz::tryInput(std::string_view input) {
    static engine::Engine& running = enterGarage();

    // The order fixes the layout of the input: three kinds with two int32s each fill bytes 0 to
    // 23, the stars follow at 24 to 27, and byte 28 gives the stars won.
    for (const auto& [kind, name] : kinds) {
        storeNext(input, "Medals." + name);
        storeNext(input, "Medals." + std::string(game) + "." + name);
    }
    storeNext(input, std::string(starsKey));
    // The cast keeps the remainder from going negative, so the stars won lie between 0 and 20: a
    // byte of 0xff is 255 and gives 3.
    const int won = input.empty() ? 1 : static_cast<unsigned char>(input.front()) % 21;

    // Both counts are read before the medal is added. An equal count passes, so one at its limit
    // may stay there, but one that wrapped round to a negative number fails.
    for (const medal kind : kinds | std::views::keys) {
        const int all = prizeRoom::count(kind);
        const int one = prizeRoom::count(kind, game);
        prizeRoom::add(kind, game);
        require(prizeRoom::count(kind) >= all && prizeRoom::count(kind, game) >= one, "A medal won counts no fewer.");
    }

    const int stars = Preferences::getInt(starsKey);
    StarScoreScreen& bank = *StarScoreScreen::singleton;
    bank.Show(won);
    require(Preferences::getInt(starsKey) >= stars, "Stars won leave no fewer stars.");
    // Ten frames let the shown bank run before it is hidden. Hiding may take time, so up to 120
    // more frames are allowed, and the loop ends as soon as the bank is inactive, which leaves it
    // ready for the next input.
    for (int frame = 0; frame < 10; ++frame) running.step();
    bank.Hide();
    for (int frame = 0; frame < 120 && bank.active(); ++frame) running.step();
    require(!bank.active(), "The star bank goes when it is hidden.");
}
