// Plays every route with every frame drawn, and prints a table of how long the frames took. With --loading, only the
// way into each game is played and timed. With --rest, each game's first screen is left alone, frames paced as a
// window paces them, and the frames that it draws and the processor time that it takes are counted.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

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

/// The rest is counted once the screen has had this long to settle after the route.
constexpr int settleSeconds = 2;
constexpr int restSeconds = 10;

struct FrameTimes {
    std::vector<double> ours;   ///< All but the driver's clear, upload and draw calls.
    std::vector<double> whole;  ///< Until the picture is finished.
    std::string longestCause;   ///< What the longest frame of `whole` spent its time on.
};

/// The parts of a frame of at least a millisecond, the longest first: "logic 40 + drawing 12".
std::string causeOf(const engine::StepTimes& step, double wholeMilliseconds) {
    constexpr double shortest = 1;
    const double engineMilliseconds = 1000 * (step.logic + step.drawing + step.loading + step.sound);
    std::vector<std::pair<double, std::string_view>> parts = {{1000 * step.logic, "logic"},
                                                              {1000 * step.drawing, "drawing"},
                                                              {1000 * step.loading, "scene loading"},
                                                              {1000 * step.sound, "sound"},
                                                              {wholeMilliseconds - engineMilliseconds, "driver"}};
    std::ranges::sort(parts, std::greater{});
    std::string cause;
    for (const auto& [milliseconds, part] : parts) {
        if (milliseconds < shortest) break;
        cause += fmt::format("{}{} {:.0f}", cause.empty() ? "" : " + ", part, milliseconds);
    }
    return cause;
}

double percentile(std::vector<double> times, std::size_t percent) {
    std::ranges::sort(times);
    return times.at((times.size() - 1) * percent / 100);
}

/// The processor time of all of the process's threads, the driver's included.
double processorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Only the loading is measured, without the monkey.
bool loadingOnly = false;
/// Only the first screen at rest is measured.
bool restOnly = false;
// What was logged above information while timing, held back until the table is whole so that it stays one table.
std::vector<std::string> logged;
std::string_view routeName;

void measure(const playtest::Route& route) {
    routeName = route.name();
    const engine::TemporaryFolder data;
    engine::Engine app({.resourceFolders = {engine::executableFolder() / "resources"},
                        .dataFolder = data.path(),
                        .registerTypes = tovemark::registerModules});
    app.loadScene(tovemark::firstScene);
    app.step(true);

    playtest::Player player(app, std::cout, 1);
    if (restOnly) {
        route.followFromHome(player);
        for (int frame = 0; frame < settleSeconds * 60; ++frame) app.step(true);
        engine::graphics::finish();
        int drawn = 0;
        const double processorBefore = processorSeconds();
        const auto start = Clock::now();
        for (int frame = 1; frame <= restSeconds * 60; ++frame) {
            drawn += app.step(true) ? 1 : 0;
            engine::graphics::finish();
            std::this_thread::sleep_until(start + frame * std::chrono::microseconds(1'000'000 / 60));
        }
        const double share =
            (processorSeconds() - processorBefore) / std::chrono::duration<double>(Clock::now() - start).count();
        fmt::print("| {} | {} | {:.0f} |\n", route.name(), drawn, share * 100);
        std::fflush(stdout);
        return;
    }

    FrameTimes times;
    player.frame = [&] {
        const auto start = Clock::now();
        app.step(true);
        times.ours.push_back(Milliseconds(Clock::now() - start).count() -
                             engine::graphics::statistics().driverSeconds * 1000);
        engine::graphics::finish();
        const double whole = Milliseconds(Clock::now() - start).count();
        if (times.whole.empty() || whole > std::ranges::max(times.whole))
            times.longestCause = causeOf(app.lastStepTimes(), whole);
        times.whole.push_back(whole);
    };
    route.followFromHome(player);
    const FrameTimes loading = std::exchange(times, {});

    if (loadingOnly) {
        fmt::print("| {} | {:.0f} | {} |\n", route.name(), percentile(loading.whole, 100), loading.longestCause);
        std::fflush(stdout);
        return;
    }
    player.runMonkey(monkeySeconds * 60, [&] { return route.isAtHub(); });
    fmt::print("| {} | {:.2f} | {:.1f} | {:.1f} | {:.0f} | {} |\n", route.name(), percentile(times.ours, 99),
               percentile(times.whole, 50), percentile(times.whole, 99), percentile(loading.whole, 100),
               loading.longestCause);
    std::fflush(stdout);
}

}  // namespace

int main(int count, char** arguments) {
    loadingOnly = count > 1 && std::string_view(arguments[1]) == "--loading";
    restOnly = count > 1 && std::string_view(arguments[1]) == "--rest";
    if (loadingOnly || restOnly) {
        --count;
        ++arguments;
    }
    if (count < 2) {
        std::cerr << "usage: frame_times [--loading | --rest] ROUTE_FOLDER [ROUTE...]\n";
        return 2;
    }
    engine::setLogSink([](engine::LogLevel level, std::string_view text) {
        if (level != engine::LogLevel::Info) logged.push_back(fmt::format("{}: {}", routeName, text));
    });
    const std::string restHeader = fmt::format(
        "| first screen at rest | frames drawn in {} s | processor share (%) |\n|---|--:|--:|\n", restSeconds);
    std::fputs(restOnly ? restHeader.c_str()
               : loadingOnly
                   ? "| route (ms) | longest while loading | its parts |\n|---|--:|---|\n"
                   : "| route (ms) | our code, 99 % | whole frame, median | whole frame, 99 % | longest while "
                     "loading | its parts |\n|---|--:|--:|--:|--:|---|\n",
               stdout);
    const std::vector<std::string> chosen(arguments + 2, arguments + count);
    for (const playtest::Route& route : playtest::Route::all(arguments[1])) {
        if (chosen.empty() || std::ranges::count(chosen, route.name()) > 0) measure(route);
    }
    if (!logged.empty()) std::fputs("\nLogged while timing:\n", stderr);
    for (const std::string& line : logged) fmt::print(stderr, "{}\n", line);
}
