#pragma once

#include <optional>
#include <string>

#include "quern/core/interfaces.h"
#include "quern/engine/resources/resource.h"

namespace quern::plinthBinarySerialization {

/// What an object is referred to by: a live engine object's name, else a resource's id, else its name, else nothing.
template <class T>
std::optional<std::string> GetObjectId(const T* obj) {
    const auto* object = dynamic_cast<const engine::Object*>(obj);
    if (object && object->alive()) return object->name();
    if (const auto* resource = dynamic_cast<const iResource*>(obj)) return resource->id();
    if (const auto* named = dynamic_cast<const iObject*>(obj)) return named->name();
    return std::nullopt;
}

}  // namespace quern::plinthBinarySerialization
