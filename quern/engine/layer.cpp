/*
 * Converts a render layer between its index, its name, XML and scene text, with the engine's layer
 * table as the source of names.
 */
#include "quern/engine/layer.h"

#include "engine/scene/data_node.h"
#include "engine/scene/layers.h"
#include "quern/core/xml_node.h"

namespace quern {

layer::layer(std::string_view layerName) : index(engine::Layers::find(layerName)) {}

std::string_view layer::name() const {
    return index >= 0 && index < engine::Layers::count ? engine::Layers::name(index) : "";
}

xmlNode layer::toXml() const {
    xmlNode node("Layer");
    node.createAttribute("Name", std::string(name()));
    node.createAttribute("Index", index);
    return node;
}

// The index counts only when no name attribute exists; an unknown name gives -1 rather than
// falling back to it.
void layer::fromXml(const xmlNode& node) {
    index = node.hasAttribute("Name") ? engine::Layers::find(node.tryGetAttributeString("Name", ""))
                                      : node.tryGetAttributeInt("Index", 0);
}

void readValue(const engine::DataNode& node, layer& value) {
    value = layer(node.asText());
    if (value.index < 0) node.fail("unknown layer '" + node.text + "'");
}

}  // namespace quern
