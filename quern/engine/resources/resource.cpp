#include "quern/engine/resources/resource.h"

namespace quern {

std::string getResourceName(const engine::Object* object) {
    if (const auto* resource = dynamic_cast<const iResource*>(object)) return resource->id();
    return object ? object->name() : std::string();
}

}  // namespace quern
