#pragma once

#include <string_view>

#include "quern/core/serialization.h"

namespace engine {
struct DataNode;
}

namespace quern {

class xmlNode;

/// One render layer as a value.
struct layer : iXmlSerializable {
    explicit layer(int layerIndex = 0) : index(layerIndex) {}
    /// An unknown name gives the index -1.
    explicit layer(std::string_view layerName);

    /// Empty for an index that is no layer.
    std::string_view name() const;

    xmlNode toXml() const;
    /// The name wins over the index.
    void fromXml(const xmlNode& node);
    void deserialized() {}

    int index;
};

/// Scene files give a layer by its name.
void readValue(const engine::DataNode& node, layer& value);

}  // namespace quern
