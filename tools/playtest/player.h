#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/playtest/monkey.h"

namespace engine {
class Engine;
}

namespace playtest {

/// A script failed. The message names the line and says why.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the app from scripts, through the same input as real fingers. docs/playtest.md lists the commands.
class Player {
public:
    /// `out` takes what `tree` prints; `seed` is the monkey's.
    Player(engine::Engine& engine, std::ostream& out, std::uint32_t seed);

    /// Throws `ScriptError` on a bad command, a missing target, a timed-out `until` or a logged error.
    void run(std::string_view script, std::string_view scriptName = "script");
    void runFile(const std::filesystem::path& file);

    /// Lets the monkey play for that many frames, or until `enough` holds. Answers with the frames played.
    int runMonkey(int frames, const std::function<bool()>& enough = {});

    /// Runs one frame. A tool may replace it, to draw or to measure.
    std::function<void()> frame;
    /// Told when a `rest` begins (true) and ends (false), so that a tool can hold the frames between to being still.
    std::function<void(bool resting)> resting;

private:
    using Words = std::vector<std::string>;

    void runLine(std::string_view line);
    void step(int frames = 1);
    void throwIfErrorLogged() const;

    void wait(const Words& words);
    void rest(const Words& words);
    void tap(const Words& words);
    void drag(const Words& words);
    void down(const Words& words);
    void move(const Words& words);
    void up(const Words& words);
    void key(const Words& words);
    void until(const Words& words);
    void shot(const Words& words);
    void tree(const Words& words);
    void record(const Words& words);
    void monkey(const Words& words);
    void check(const Words& words);

    std::ostream& out_;
    Monkey monkey_;
    int errorsBefore_ = 0;
};

}  // namespace playtest
