#include "quern/engine/resources/resource.h"

#include <stdexcept>

namespace quern {

std::string getResourceName(const engine::Object* object) {
    if (const auto* resource = dynamic_cast<const iResource*>(object)) return resource->id();
    return object ? object->name() : std::string();
}

void throwNotImplemented() {
    throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace quern
