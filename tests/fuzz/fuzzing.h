#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {
class Engine;
class TypeRegistry;
}  // namespace engine

namespace fuzz {

/// Tries one input. Each fuzz target defines it; an exception that escapes is a find.
void tryInput(std::string_view input);

/// Stops the run, which keeps the input, unless the promise holds.
void require(bool holds, std::string_view promise);

/// The target's own data folder, which no other target uses: a data folder takes one process at a time.
std::filesystem::path dataFolder();

/// Starts an engine for the rest of the run, on the baked resources and those in tests/fuzz/resources, with
/// `dataFolder` as its data folder. Its preferences stay in memory.
engine::Engine& startEngine(std::function<void(engine::TypeRegistry&)> registerTypes);

}  // namespace fuzz
