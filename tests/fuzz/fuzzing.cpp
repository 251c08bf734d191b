/*
 * Connects the fuzzing library to the one target that is linked in. The library calls the
 * initializer once, which notes the program's name and quiets the log, and then passes each input
 * on to tryInput. The name must be set before a target asks for its data folder or starts the
 * engine, since both paths are built from it.
 */
#include "tests/fuzz/fuzzing.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/engine.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "tests/support/folders.h"

namespace fuzz {

namespace {

/// The name of the target's program.
std::string& targetName() {
    static std::string name = "fuzz";
    return name;
}

}  // namespace

std::filesystem::path dataFolder() {
    return engine::executableFolder() / "data" / targetName();
}

void require(bool holds, std::string_view promise) {
    if (holds) return;
    engine::logToConsole(engine::LogLevel::Error, promise);
    // Aborting raises a signal that the library catches, and it then writes out the input.
    std::abort();
}

// The engine is made on the first call, so types passed to a later call are ignored.
engine::Engine& startEngine(std::function<void(engine::TypeRegistry&)> registerTypes) {
    // Never shut down: the run ends in exit(), where the statics that the engine needs for that may be gone.
    static auto* const running = new engine::Engine({
        .resourceFolders = {test::sourceFolder() / "tests/fuzz/resources", test::bakedResources()},
        .dataFolder = dataFolder(),
        .registerTypes = std::move(registerTypes),
    });
    engine::Preferences::close();
    return *running;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    if (*count > 0) fuzz::targetName() = std::filesystem::path((*arguments)[0]).filename().string();
    engine::setLogSink([](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) engine::logToConsole(level, message);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::tryInput({reinterpret_cast<const char*>(data), size});
    return 0;
}
