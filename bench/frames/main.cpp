// Plays every route with every frame drawn, and prints a table of how long the frames took.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <iostream>

#include "engine/graphics/graphics.h"
#include "engine/platform/engine.h"
#include "engine/platform/log.h"
#include "engine/storage/files.h"
#include "launcher/modules.h"
#include "tools/playtest/player.h"
#include "tools/playtest/route.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int monkeySeconds = 15;

struct FrameTimes {
    std::vector<double> ours;   ///< All but the driver's clear, upload and draw calls.
    std::vector<double> whole;  ///< Until the picture is finished.
};

double percentile(std::vector<double> times, std::size_t percent) {
    std::ranges::sort(times);
    return times.at((times.size() - 1) * percent / 100);
}

void measure(const playtest::Route& route) {
    const engine::TemporaryFolder data;
    engine::Engine app({.resourceFolders = {engine::executableFolder() / "resources"},
                        .dataFolder = data.path(),
                        .registerTypes = tovemark::registerModules});
    app.loadScene(tovemark::firstScene);
    app.step(true);

    FrameTimes times;
    playtest::Player player(app, std::cout, 1);
    player.frame = [&] {
        const auto start = Clock::now();
        app.step(true);
        times.ours.push_back(Milliseconds(Clock::now() - start).count() -
                             engine::graphics::statistics().driverSeconds * 1000);
        engine::graphics::finish();
        times.whole.push_back(Milliseconds(Clock::now() - start).count());
    };
    route.followFromHome(player);
    const double longestLoading = percentile(std::exchange(times, {}).whole, 100);

    player.runMonkey(monkeySeconds * 60, [&] { return route.isAtHub(); });
    fmt::print("| {} | {:.2f} | {:.1f} | {:.1f} | {:.0f} |\n", route.name(), percentile(times.ours, 99),
               percentile(times.whole, 50), percentile(times.whole, 99), longestLoading);
    std::fflush(stdout);
}

}  // namespace

int main(int count, char** arguments) {
    if (count < 2) {
        std::cerr << "usage: frame_times ROUTE_FOLDER [ROUTE...]\n";
        return 2;
    }
    engine::setLogSink([](engine::LogLevel level, std::string_view text) {
        if (level != engine::LogLevel::Info) engine::logToConsole(level, text);
    });
    fmt::print(
        "| route (ms) | our code, 99 % | whole frame, median | whole frame, 99 % | longest while loading "
        "|\n|---|--:|--:|--:|--:|\n");
    const std::vector<std::string> chosen(arguments + 2, arguments + count);
    for (const playtest::Route& route : playtest::Route::all(arguments[1])) {
        if (chosen.empty() || std::ranges::count(chosen, route.name()) > 0) measure(route);
    }
}
