/*
 * Loads .play scripts as routes and replays them from a given line. The constructor notes the line
 * and target of each tap, and these double as landmarks: canTap tells whether the game stands
 * where that tap is possible. walkOut presses ways out until a landmark appears, and soak uses
 * landmarks to notice that the monkey has left the scene.
 */
#include "tools/playtest/route.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/scene/scene.h"
#include "tools/playtest/locator.h"
#include "tools/playtest/player.h"

namespace playtest {

namespace {

/// Long enough for the curtain, a card or a drive's ending to pass several times over.
constexpr int mostTapsToLeave = 30;

bool leadsOut(const engine::Handle<engine::SceneObject>& button) {
    const std::string& name = button->name();
    // Matches more than the monkey avoids: "card_close" and "drive_stop" count here but not in
    // isWayOut.
    return Monkey::isWayOut(name) || name.find("close") != std::string::npos || name.ends_with("_stop");
}

}  // namespace

std::vector<Route> Route::all(const std::filesystem::path& folder) {
    std::vector<Route> routes;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".play") routes.emplace_back(entry.path());
    }
    std::ranges::sort(routes, {}, &Route::name);
    return routes;
}

Route::Route(const std::filesystem::path& file) : name_(file.stem()) {
    std::ifstream script(file);
    // The line is stored after the body has run, so lines_.size() is its index from zero: a tap on
    // the third line is noted with 2.
    for (std::string line; std::getline(script, line); lines_.push_back(line)) {
        std::string command, target;
        std::istringstream(line) >> command >> std::quoted(target);
        if (command == "tap") taps_.push_back({lines_.size(), target});
    }
    if (taps_.size() < 2) throw ScriptError(file.string() + ": a route taps a door, and then something in the hub");
}

void Route::follow(Player& player, std::size_t firstLine) const {
    // Empty lines stand in for those skipped, so that a message names the right one.
    const std::string rest = fmt::format("{}", fmt::join(lines_.begin() + firstLine, lines_.end(), "\n"));
    player.run(std::string(firstLine, '\n') + rest, name_ + ".play");
}

bool Route::canTap(std::size_t tap) const {
    const auto target = engine::Scene::find(taps_[tap].target);
    return target && std::ranges::count(buttons(), target) > 0;
}

void Route::walkOut(Player& player, std::size_t tap) const {
    for (int attempt = 0; attempt < mostTapsToLeave; ++attempt) {
        player.run("wait 1.5");
        if (canTap(tap)) return;
        auto ways = buttons();
        // A screen with no way out, as a game's choice of pieces, is left by going on: a child taps what is there.
        if (std::ranges::any_of(ways, leadsOut)) std::erase_if(ways, std::not_fn(leadsOut));
        if (ways.empty()) continue;
        // Attempts take turns: with three ways, attempts 0 to 3 press 0, 1, 2 and 0, so one that
        // leads nowhere does not use up every try.
        const engine::Vector2 point = screenPoint(*ways[attempt % ways.size()]).value();
        player.run(fmt::format("tap {:.0f},{:.0f}", point.x, point.y));
    }
    throw ScriptError(fmt::format("no taps lead from scene {} back to {}", engine::Scene::name(), taps_[tap].target));
}

void Route::soak(Player& player, int seconds) const {
    const std::string scene = engine::Scene::name();
    std::vector<std::size_t> passed;
    for (std::size_t tap = 0; tap < taps_.size(); ++tap) {
        // These targets cannot be tapped at the start; when one can be later, the monkey has gone
        // back.
        if (!canTap(tap)) passed.push_back(tap);
    }
    const auto hasLeft = [&] {
        return engine::Scene::name() != scene || std::ranges::any_of(passed, [&](auto tap) { return canTap(tap); });
    };
    // Only the monkey's own frames count: 10 seconds are 600, and if it leaves after 250, 350
    // remain for the next round. When none remain, the game is left where it stands.
    for (int frames = seconds * 60; (frames -= player.runMonkey(frames, hasLeft)) > 0;) {
        walkHome(player);
        followFromHome(player);
    }
}

}  // namespace playtest
