#include "quern/engine/resources/resource_id_lookup.h"

#include "quern/engine/resources/resource.h"

namespace quern {

int iResourceIdLookup::findIndex(entries list, std::string_view id, typeTest isWanted) const {
    for (int i = 0; i < std::ssize(list); ++i) {
        if (list[i] && (!isWanted || isWanted(list[i].get())) && answersTo(*list[i], id)) return i;
    }
    return -1;
}

std::string quernResourceIdLookup::getResourceId(const engine::Object* resource) const {
    const auto* identified = dynamic_cast<const iResource*>(resource);
    return identified ? identified->id() : std::string();
}

bool quernResourceIdLookup::answersTo(const engine::Object& entry, std::string_view id) const {
    const auto* identified = dynamic_cast<const iResource*>(&entry);
    return identified && identified->id() == id;
}

std::string plinthResourceIdLookup::getResourceId(const engine::Object* resource) const {
    return getResourceName(resource);
}

}  // namespace quern
