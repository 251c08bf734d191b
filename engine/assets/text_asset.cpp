#include "engine/assets/text_asset.h"

#include "engine/assets/resources.h"

namespace engine {

void TextAsset::describe(TypeBuilder<TextAsset>& type) {
    const auto load = [](std::string_view path) -> Handle<Object> {
        const auto file = Resources::findFile(path, {".txt", ".xml", ".bytes", ".json", ".csv", ".png", ".jpg"});
        if (!file) return nullptr;
        const auto text = create<TextAsset>(Resources::readFile(*file));
        text->file_ = *file;
        return text;
    };
    type.field("text", &TextAsset::content_).loader(load, {".txt", ".xml", ".bytes", ".json", ".csv"});
}

}  // namespace engine
