#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "quern/core/plinth_xml.h"
#include "quern/core/xml_collection.h"
#include "quern/engine/layer.h"

namespace engine {
class TextAsset;
}

namespace quern::plinthXml {

/// Layers are written by name, and read by name or number.
layer getLayer(const xmlAttribute& a);
void setLayer(xmlAttribute& a, layer value);

/// Parses a text resource. Throws std::runtime_error for an empty path or a missing resource.
xmlCollection loadFileFromResources(std::string_view file);

/// The documents of a resource folder. Each walk loads the texts anew, and parses one as it is reached.
class resourceFolderDocuments {
public:
    struct iterator {
        xmlCollection operator*() const;
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= texts.size(); }

        std::string folder;
        std::vector<engine::Handle<engine::TextAsset>> texts;
        std::size_t index = 0;
    };

    explicit resourceFolderDocuments(std::string_view folder) : _folder(folder) {}

    iterator begin() const;
    std::default_sentinel_t end() const { return {}; }

private:
    std::string _folder;
};

inline resourceFolderDocuments loadResourceFolder(std::string_view folder) {
    return resourceFolderDocuments(folder);
}

}  // namespace quern::plinthXml
