#include "tests/fuzz/fuzzing.h"

#include <cstdint>
#include <cstdlib>

#include "engine/platform/engine.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "tests/support/folders.h"

namespace fuzz {

void require(bool holds, std::string_view promise) {
    if (holds) return;
    engine::logToConsole(engine::LogLevel::Error, promise);
    std::abort();
}

engine::Engine& startEngine(std::function<void(engine::TypeRegistry&)> registerTypes) {
    // Never shut down: the run ends in exit(), where the statics that the engine needs for that may be gone.
    static auto* const running = new engine::Engine({
        .resourceFolders = {test::sourceFolder() / "tests/fuzz/resources", test::bakedResources()},
        .dataFolder = engine::executableFolder() / "data",
        .registerTypes = std::move(registerTypes),
    });
    engine::Preferences::close();
    return *running;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) engine::logToConsole(level, message);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::tryInput({reinterpret_cast<const char*>(data), size});
    return 0;
}
