/*
 * Reads layers from attributes and XML documents from the engine's text resources. A single
 * document is loaded by path; a folder is listed and its texts loaded when a walk begins, and each
 * is parsed when the iterator is dereferenced. Documents keep their path as sourcePath.
 */
#include "quern/engine/codecs/resource_xml.h"

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"

namespace quern::plinthXml {
namespace {

xmlCollection parse(const engine::TextAsset& text, std::string sourcePath) {
    xmlCollection document(std::string_view(text.text()));
    document.sourcePath = std::move(sourcePath);
    return document;
}

}  // namespace

layer getLayer(const xmlAttribute& a) {
    int index = 0;
    // The value 8 gives the layer with that index; anything that is not an integer is taken as a
    // name.
    return a.isInteger(index) ? layer(index) : layer(a.value());
}

void setLayer(xmlAttribute& a, layer value) {
    // Clearing first makes the name replace the old values rather than join them.
    a.clear();
    a.addValue(value.name());
}

xmlCollection loadFileFromResources(std::string_view file) {
    if (file.empty()) throw std::runtime_error("Error loading xml file, filename is empty!");

    const std::string path(file);
    const auto text = engine::Resources::load<engine::TextAsset>(path);
    if (!text) throw std::runtime_error("Error loading xml resource \"" + path + "\", file not found!");
    return parse(*text, path);
}

xmlCollection resourceFolderDocuments::iterator::operator*() const {
    const engine::TextAsset& text = *texts.at(index);
    // Nothing is cached, so dereferencing twice parses twice. Past the end, at throws.
    return parse(text, folder + '/' + text.name());
}

resourceFolderDocuments::iterator resourceFolderDocuments::begin() const {
    iterator first{.folder = _folder};
    for (const std::string& path : engine::Resources::list(_folder)) {
        // Pictures and scene files would load as text too.
        if (engine::Resources::findFile(path, {".xml", ".txt", ".bytes"})) {
            first.texts.push_back(engine::Resources::load<engine::TextAsset>(path));
        }
    }
    return first;
}

}  // namespace quern::plinthXml
