/*
 * Measures a component by its renderer when there is one, and writes it to XML as a bare element.
 */
#include "quern/behaviours/quern_behaviour.h"

#include "engine/graphics/renderer.h"
#include "quern/core/xml_node.h"

namespace quern {

engine::Bounds quernBehaviour::getBounds3() const {
    if (const auto drawn = sceneObject().getComponent<engine::Renderer>()) return drawn->bounds();
    return componentExtended::getBounds3();
}

xmlNode quernBehaviour::toXml() const {
    return xmlNode(typeInfo().name);
}

xmlNode quernBehaviour::saveStateXml() const {
    // The qualified call skips overrides, so a class that overrides toXml() still saves an empty
    // state.
    return quernBehaviour::toXml();
}

}  // namespace quern
