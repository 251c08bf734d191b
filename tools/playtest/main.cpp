/*
 * Runs the scripts named on the command line against one engine and turns the outcome into an exit
 * code. The words become Arguments first, so a bad command line fails before an engine exists.
 * play then sets up the engine, steps one frame and hands the scripts in turn to the same Player,
 * so each starts from the state that the one before it left. Failures travel as exceptions up to
 * main, which prints the message.
 */
#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <optional>

#include "engine/platform/engine.h"
#include "engine/platform/log.h"
#include "engine/storage/files.h"
#include "launcher/modules.h"
#include "tools/playtest/frame_check.h"
#include "tools/playtest/player.h"

namespace {

constexpr const char* usage =
    "usage: playtest [--size 1024x768] [--seed N] [--data DIR] [--scene NAME] [--check-frames] SCRIPT...";

struct Arguments {
    engine::EngineOptions options;
    std::string scene = tovemark::firstScene;
    std::vector<std::string> scripts;
    bool checkFrames = false;
};

// `least` also fixes the type: 1 makes an int, while the seed asks for std::uint32_t, for which
// from_chars refuses a minus sign. Trailing characters, overflow and a value below `least` all end
// in the usage text.
template <class Number>
Number parseNumber(std::string_view text, Number least) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least) throw std::invalid_argument(usage);
    return value;
}

void applyOption(Arguments& arguments, std::string_view name, std::string_view value) {
    // "1024x768" splits at index 4. A size without an 'x' fails this condition, matches no later
    // name and so ends in the usage text.
    if (const std::size_t cross = value.find('x'); name == "--size" && cross != std::string_view::npos) {
        arguments.options.width = parseNumber(value.substr(0, cross), 1);
        arguments.options.height = parseNumber(value.substr(cross + 1), 1);
    } else if (name == "--seed") {
        arguments.options.seed = parseNumber<std::uint32_t>(value, 0);
    } else if (name == "--data") {
        arguments.options.dataFolder = value;
    } else if (name == "--scene") {
        arguments.scene = value;
    } else {
        throw std::invalid_argument(usage);
    }
}

Arguments parseArguments(const std::vector<std::string_view>& words) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!words[i].starts_with("--")) {
            arguments.scripts.emplace_back(words[i]);
        } else if (words[i] == "--check-frames") {
            arguments.checkFrames = true;
        } else if (++i < words.size()) {
            // The increment in the condition has moved `i` on to the value, so the name is at `i -
            // 1` and the loop does not take the value for a script.
            applyOption(arguments, words[i - 1], words[i]);
        } else {
            throw std::invalid_argument(usage);
        }
    }
    if (arguments.scripts.empty()) throw std::invalid_argument(usage);
    return arguments;
}

void play(Arguments arguments) {
    // Declared before the engine and so destroyed after it, because the engine may have its data
    // in this folder until its own end.
    const engine::TemporaryFolder scratch;
    if (arguments.options.dataFolder.empty()) arguments.options.dataFolder = scratch.path();
    arguments.options.resourceFolders = {engine::executableFolder() / "resources"};
    arguments.options.registerTypes = tovemark::registerModules;

    engine::Engine engine(arguments.options);
    engine.loadScene(arguments.scene);
    engine.step();

    playtest::Player player(engine, std::cout, arguments.options.seed);
    std::optional<playtest::FrameCheck> check;
    if (arguments.checkFrames) {
        check.emplace();
        player.frame = [&] {
            engine.step(true);
            check->throwIfMissed();
        };
        player.resting = [&](bool resting) { resting ? check->beginRest() : check->endRest(); };
    }
    std::string done;
    for (const std::string& script : arguments.scripts) {
        try {
            if (script == "-") {
                player.run(std::string(std::istreambuf_iterator<char>(std::cin), {}), "standard input");
            } else {
                player.runFile(script);
            }
        } catch (const playtest::ScriptError& error) {
            // The first script's error goes on unchanged. Once a.play and b.play are done, a later
            // one reads "after a.play, b.play: ...", since the state they left is part of how it
            // failed.
            if (done.empty()) throw;
            throw playtest::ScriptError(fmt::format("after {}: {}", done, error.what()));
        }
        done += (done.empty() ? "" : ", ") + (script == "-" ? std::string("standard input") : script);
    }
    if (check) {
        std::cout << fmt::format(
            "{} frames drawn, and {} not drawn that matched the picture on screen; {} drawn for nothing at rest, at "
            "most {} in one rest\n",
            check->drawnFrames(), check->checkedFrames(), check->wastedFrames(), check->mostWastedInARest());
    }
}

}  // namespace

int main(int count, char** words) {
    try {
        play(parseArguments({words + 1, words + count}));
        // Player only notices errors logged while it plays; this total also covers those from
        // loading the scene and from closing the engine, which has ended by now.
        if (engine::loggedErrorCount() > 0) throw std::runtime_error("errors were logged");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
