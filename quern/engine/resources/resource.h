#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/object.h"
#include "quern/core/not_implemented.h"

namespace quern {

class iObject;

/// Something that is found by an id of its own. Ids are compared exactly.
class iResource {
public:
    virtual ~iResource() = default;

    virtual std::string id() const = 0;
};

/// An id that is written in scene data and resolved later.
class iObjectReference : public virtual iResource {
public:
    /// What the id led to; none while unresolved.
    virtual engine::Handle<engine::Object> objectReference() const = 0;

    /// Throws `std::bad_cast` for an object of another kind.
    virtual void setObjectReference(const engine::Handle<engine::Object>& object) = 0;

    virtual const std::type_info& objectType() const = 0;
    virtual bool isInitialized() const = 0;

    /// Resolves the id. Most references look only in `sender` when that is a package.
    virtual bool initialize(iObject* sender = nullptr) = 0;
};

/// The object as a `T`. None stays none; anything else that is not a `T` throws `std::bad_cast`.
template <class T, class From>
engine::Handle<T> castResource(const engine::Handle<From>& object) {
    return object ? &dynamic_cast<T&>(*object.object()) : nullptr;
}

/// The object's `iResource` id, or else its name; empty for none.
std::string getResourceName(const engine::Object* object);

}  // namespace quern
