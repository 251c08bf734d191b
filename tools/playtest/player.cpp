/*
 * Reads a script line by line, looks each command up in a table and plays it as input to the game.
 * Most commands feed fingers or keys and then call step, which runs `frame` once per frame; input
 * is handed over before the frame that should see it. run and runMonkey begin by storing the count
 * of logged errors in errorsBefore_, and step compares against it after each frame. A
 * std::exception from a command stops the script and comes out as a ScriptError with the script's
 * name and line number.
 */
#include "tools/playtest/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/audio/sound.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input_feed.h"
#include "engine/platform/engine.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "tools/playtest/layout.h"
#include "tools/playtest/locator.h"

namespace playtest {

using namespace engine;

namespace {

/// How long a tap or a key stays down, and a drag rests at either end.
constexpr int pressFrames = 4;

constexpr const char* defaultDragSeconds = "0.5";
constexpr const char* defaultUntilSeconds = "10";
constexpr const char* defaultCheckSeconds = "0.5";
constexpr float longestSeconds = 24 * 60 * 60;

/// The finger of `tap` and `drag`, which may be used while numbered ones are down.
constexpr input::FingerKey gestureFinger = -1;

/// Splits at blanks. Quotes keep a name with blanks together, and a word that starts with '#' starts a comment.
std::vector<std::string> splitWords(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // '#' is looked for only where a word begins, so "a#b" stays one word.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    // A line that starts with '#' yields no words, so an odd quote in that comment is no error.
    if (std::ranges::count(line.substr(0, line.find(" #")), '"') % 2 != 0 && !words.empty()) {
        throw std::runtime_error("a quotation mark is missing");
    }
    return words;
}

template <class Number>
Number parseUpTo(Number most, const std::string& text, std::string_view what) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A std::string ends in a null character, so this tests that the whole text was read. The
    // range is written as a negation because from_chars accepts "nan", which fails both
    // comparisons.
    if (error != std::errc() || *end != '\0' || !(value >= 0 && value <= most)) {
        throw std::runtime_error(fmt::format("\"{}\" is not {}", text, what));
    }
    return value;
}

// Rounds to the nearest frame: at 1/60 s a frame, 0.5 gives 30 and 0.005 gives 0, which is why
// drag and check ask for at least one.
int parseFrames(const std::string& seconds) {
    return static_cast<int>(std::lround(parseUpTo(longestSeconds, seconds, "a number of seconds") / Time::fixedDelta));
}

input::FingerKey parseFinger(const std::string& text) {
    return parseUpTo(99, text, "a finger's number");
}

}  // namespace

Player::Player(Engine& engine, std::ostream& out, std::uint32_t seed)
    : frame([&engine] { engine.step(); }), out_(out), monkey_(seed) {}

void Player::run(std::string_view script, std::string_view scriptName) {
    // Errors logged before this script are not held against it.
    errorsBefore_ = loggedErrorCount();

    std::istringstream lines{std::string(script)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            runLine(line);
        } catch (const std::exception& error) {
            throw ScriptError(fmt::format("{}:{}: {}: {}", scriptName, number, line, error.what()));
        }
    }
}

void Player::runFile(const std::filesystem::path& file) {
    const auto script = readTextFile(file);
    if (!script) throw ScriptError(fmt::format("{}: cannot be read", file.string()));
    run(*script, file.string());
}

void Player::runLine(std::string_view line) {
    struct Command {
        std::string_view name;
        std::string_view arguments;
        std::size_t least;
        std::size_t most;
        void (Player::*run)(const Words&);
    };
    static constexpr Command commands[] = {
        {"wait", "SECONDS", 1, 1, &Player::wait},
        {"rest", "SECONDS", 1, 1, &Player::rest},
        {"tap", "TARGET", 1, 1, &Player::tap},
        {"drag", "TARGET TARGET [SECONDS]", 2, 3, &Player::drag},
        {"down", "FINGER TARGET", 2, 2, &Player::down},
        {"move", "FINGER TARGET", 2, 2, &Player::move},
        {"up", "FINGER", 1, 1, &Player::up},
        {"key", "NAME", 1, 1, &Player::key},
        {"until", "NAME [SECONDS]", 1, 2, &Player::until},
        {"shot", "FILE.png", 1, 1, &Player::shot},
        {"tree", "nothing", 0, 0, &Player::tree},
        {"record", "FILE.wav SECONDS", 2, 2, &Player::record},
        {"monkey", "SECONDS", 1, 1, &Player::monkey},
        {"check", "[SECONDS]", 0, 1, &Player::check},
    };

    Words words = splitWords(line);
    if (words.empty()) return;

    const auto* command = std::ranges::find(commands, words.front(), &Command::name);
    if (command == std::end(commands)) throw std::runtime_error("there is no such command");

    // With the command's name gone, words[0] is the first argument, as the commands expect, and
    // the table's counts cover arguments alone.
    words.erase(words.begin());
    if (words.size() < command->least || words.size() > command->most) {
        throw std::runtime_error(fmt::format("{} takes {}", command->name, command->arguments));
    }
    (this->*command->run)(words);
    // Commands that run no frame, such as shot and tree, have their errors noticed only here.
    throwIfErrorLogged();
}

void Player::step(int frames) {
    for (int done = 0; done < frames; ++done) {
        frame();
        // Checking after each frame stops a long wait at once and lets the message name the frame
        // in which the error came.
        throwIfErrorLogged();
    }
}

void Player::throwIfErrorLogged() const {
    if (loggedErrorCount() != errorsBefore_) {
        throw std::runtime_error(fmt::format("an error was logged in frame {}", Time::frameCount()));
    }
}

void Player::wait(const Words& words) {
    step(parseFrames(words[0]));
}

void Player::rest(const Words& words) {
    const int frames = parseFrames(words[0]);
    if (resting) resting(true);
    step(frames);
    if (resting) resting(false);
}

void Player::tap(const Words& words) {
    input::fingerDown(gestureFinger, locate(words[0]));
    step(pressFrames);
    input::fingerUp(gestureFinger);
    step(2);  // The finger is listed for one frame after it lifts.
}

void Player::drag(const Words& words) {
    // Both ends are fixed before the finger lands, since a dragged target may move with it or go
    // away.
    const Vector2 from = locate(words[0]);
    const Vector2 to = locate(words[1]);
    const int frames = std::max(1, parseFrames(words.size() > 2 ? words[2] : defaultDragSeconds));

    input::fingerDown(gestureFinger, from);
    step(pressFrames);
    for (int frame = 1; frame <= frames; ++frame) {
        // The share runs from 1/frames up to 1, so the last move reaches `to`.
        input::fingerMove(gestureFinger, lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    step(pressFrames);
    input::fingerUp(gestureFinger);
    step(2);
}

void Player::down(const Words& words) {
    // The finger stays down after this command, until `up` names the same number, so other
    // commands can run while it is held.
    input::fingerDown(parseFinger(words[0]), locate(words[1]));
    step();
}

void Player::move(const Words& words) {
    input::fingerMove(parseFinger(words[0]), locate(words[1]));
    step();
}

void Player::up(const Words& words) {
    input::fingerUp(parseFinger(words[0]));
    step();
}

void Player::key(const Words& words) {
    const auto code = parseKeyName(words[0]);
    if (!code) throw std::runtime_error("there is no such key");

    input::keyDown(*code);
    step(pressFrames);
    input::keyUp(*code);
    step();
}

void Player::until(const Words& words) {
    const std::string seconds = words.size() > 1 ? words[1] : defaultUntilSeconds;
    // Looks before the first frame and again after the last: 0 seconds passes only for an object
    // that is already active.
    for (int left = parseFrames(seconds); !Scene::find(words[0]); --left) {
        if (left == 0) throw std::runtime_error(fmt::format("it did not become active within {} s", seconds));
        step();
    }
}

void Player::shot(const Words& words) {
    writeFile(words[0], encodePng(graphics::captureScreen()));
}

void Player::tree(const Words&) {
    printTree(out_);
}

void Player::check(const Words& words) {
    const int framesBetweenLooks = std::max(1, parseFrames(words.empty() ? defaultCheckSeconds : words[0]));
    const auto faults = layoutFaults([this] { step(); }, framesBetweenLooks);
    if (!faults.empty())
        throw std::runtime_error(fmt::format("the picture is wrong:\n  {}", fmt::join(faults, "\n  ")));
}

void Player::record(const Words& words) {
    // Parsed before the recording starts, so a bad number leaves none running.
    const int frames = parseFrames(words[1]);
    audio::startRecording();
    step(frames);
    writeWavFile(words[0], audio::stopRecording().samples, audio::Recording::channels, audio::Recording::frequency);
}

void Player::monkey(const Words& words) {
    runMonkey(parseFrames(words[0]));
}

int Player::runMonkey(int frames, const std::function<bool()>& enough) {
    constexpr int framesBetweenLooks = 10;
    // Set here as well as in run, since a tool may call this outside a script, as Route::soak
    // does.
    errorsBefore_ = loggedErrorCount();
    int played = 0;
    while (played < frames) {
        monkey_.act();
        step();
        // `enough` is asked after every tenth frame, and an empty one not at all: 25 frames ask
        // after 10 and 20.
        if (++played % framesBetweenLooks == 0 && enough && enough()) break;
    }
    // The fingers must lift before control returns, or they would still be down in whatever is
    // played next. The two frames for this are not in the result.
    monkey_.letGo();
    step(2);
    return played;
}

}  // namespace playtest
