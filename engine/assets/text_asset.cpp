/*
 * Registers how a text asset is made: the loader finds the path's file, reads it whole and keeps
 * its content and place, and gives null when that fails.
 */
#include "engine/assets/text_asset.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/platform/log.h"

namespace engine {

void TextAsset::describe(TypeBuilder<TextAsset>& type) {
    const auto load = [](std::string_view path) -> Handle<Object> {
        // The first of these that exists is taken, so "notes.txt" goes before "notes.json".
        const auto file = Resources::findFile(path, {".txt", ".xml", ".bytes", ".json", ".csv", ".png", ".jpg"});
        if (!file) return nullptr;
        std::string content;
        try {
            content = Resources::readFile(*file);
        } catch (const DataError& error) {
            // Left out, as a missing file would be, and the rest goes on.
            logError(fmt::format("Could not read the text {}", error.what()));
            return nullptr;
        }
        const auto text = create<TextAsset>(std::move(content));
        text->file_ = *file;
        return text;
    };
    // The picture extensions are missing from this list, so a search through all types does not
    // take a picture for a text; it has to be asked for as one.
    type.field("text", &TextAsset::content_).loader(load, {".txt", ".xml", ".bytes", ".json", ".csv"});
}

}  // namespace engine
