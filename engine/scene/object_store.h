#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Owns every object that the engine made. For the engine's own use.
class ObjectStore {
public:
    /// Takes over a new object of the given class.
    static Object& adopt(std::unique_ptr<Object> object, const TypeInfo& type);
    /// Gives its class to an object that lives inside another.
    static void setType(Object& object, const TypeInfo& type) { object.typeInfo_ = &type; }
    /// Runs the object's own way of dying.
    static void dismantle(Object& object) { object.dismantle(); }
    /// Turns all handles to the object into none. Its memory stays until `freeRetired`.
    static void retire(Object& object);
    static void freeRetired();

    /// Destroys what `destroy` was asked for and is due, with all that this asks for in turn.
    static void destroyDue();
    /// The number of handles to the object.
    static int references(const Object& object);
    /// Every living object that the store owns, oldest first.
    static std::vector<ObjectId> all();
    /// The living objects of exactly that class, in no particular order.
    static std::vector<Object*> ofType(const TypeInfo& type);
    /// Destroys and frees all that is left.
    static void clear();
};

}  // namespace engine
