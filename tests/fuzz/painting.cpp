// Any bytes as a painting of the gallery, as the gallery finds it in the data folder.

#include <fstream>

#include "engine/platform/application.h"
#include "engine/storage/preferences.h"
#include "games/puzzle/paint/paint_gallery.h"
#include "quern/module.h"
#include "tests/fuzz/fuzzing.h"

namespace {

using namespace tovemark;

}  // namespace

void fuzz::tryInput(std::string_view input) {
    [[maybe_unused]] static const auto& running = startEngine(quern::registerQuern);
    const std::string name = paintGallery::fileName(1);
    // The stream is a temporary that closes here, so the gallery finds a complete file.
    std::ofstream(engine::Application::dataFolder() / name, std::ios::binary)
        .write(input.data(), static_cast<std::streamsize>(input.size()));

    // Clears what earlier inputs left in the store, so that the count has to come from the file.
    engine::Preferences::deleteAll();
    // This holds for damaged and empty files too: the painting is counted before its picture is
    // decoded.
    require(paintGallery::count() == 1, "A gallery whose store was lost finds its painting from the file.");
    const auto texture = paintGallery::LoadImage(name);
    // Bytes that are no picture may be refused with a null texture.
    if (!texture) return;
    const engine::Image& picture = texture->image();
    require(picture.width == texture->width() && picture.height == texture->height() &&
                picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height,
            "A painting that loads is whole.");
    // Freed by hand, or textures would pile up over the run. The picture is a reference into the
    // texture, so the checks come first.
    engine::destroy(texture);
}
