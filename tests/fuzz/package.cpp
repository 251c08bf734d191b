// Any bytes as a package's binary form, with the sheets and pictures that its atlases carry.

#include "engine/assets/resources.h"
#include "engine/platform/engine.h"
#include "quern/core/binary_stream.h"
#include "quern/engine/resources/resource_classes.h"
#include "quern/engine/resources/resource_package.h"
#include "quern/engine/sprites/sprite_database.h"
#include "quern/module.h"
#include "tests/fuzz/fuzzing.h"

namespace {

using namespace quern;

engine::Engine& startRuntime() {
    engine::Engine& running = fuzz::startEngine(registerQuern);
    running.loadScene("Runtime");
    return running;
}

/// Damaged bytes may be refused with any exception, except one that shows that a size was trusted.
void attempt(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::length_error&) {
        throw;
    } catch (const std::exception&) {
        return;
    }
}

void tryPackage(std::string_view input) {
    resourcePackage package;
    binaryReader reader({reinterpret_cast<const std::uint8_t*>(input.data()), input.size()});
    attempt([&] { package.readBytes(reader, nullptr); });
    attempt([&] { package.serializeBytes(); });
    attempt([&] { package.loadSprites(false); });
    package.dispose();

    if (!package.spriteAtlases()) return;
    for (const auto& atlas : package.spriteAtlases()->listHandle()) {
        spriteDatabase::singleton->unloadAtlas(atlas.as<spriteAtlasAsset>(), true);
    }
}

}  // namespace

void fuzz::tryInput(std::string_view input) {
    static engine::Engine& running = startRuntime();

    tryPackage(input);
    engine::Resources::sweepUnused();
    running.step();
}
