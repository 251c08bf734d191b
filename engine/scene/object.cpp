/*
 * Gives each object a numbered slot and decides when it dies and when its memory goes. A handle
 * holds a slot and a generation, and reads as none once the two generations differ. Death comes
 * first: `retire` raises the generation and sets the owned memory aside, and `freeRetired`
 * releases it later, so code still running inside a destroyed object can finish.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <vector>

#include "engine/scene/object_store.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace engine {

namespace {

/// Slot 0 belongs to the empty handle, whose generation 0 it never matches.
detail::Slot noneSlot{nullptr, 1, 0};

struct Doomed {
    ObjectId id;
    double due;
};

struct Store {
    std::vector<detail::Slot> slots{noneSlot};
    // Runs parallel to `slots`. An entry stays empty for an object that was never adopted, as its
    // owner is someone else.
    std::vector<std::unique_ptr<Object>> owned{1};
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::unique_ptr<Object>> retired;
    std::vector<Doomed> doomed;
    int lastInstanceId = 0;
};

/// Never freed: static handles look at their slot while the program exits.
Store& store() {
    static Store* const instance = new Store;
    return *instance;
}

}  // namespace

namespace detail {

// Points at a lone empty slot until the first object is made, so that handles set up during static
// initialisation can already be tested.
constinit Slot* slots = &noneSlot;

void throwNullReference(const std::type_info& pointerType) {
    std::string name = dottedName(pointerType);
    name.pop_back();
    throw NullReference("Used a missing or destroyed " + name + ".");
}

void throwNotAnObject(const std::type_info& type) {
    throw std::logic_error(dottedName(type) + " must derive from engine::Object to be held by a handle.");
}

}  // namespace detail

Object::Object() : instanceId_(++store().lastInstanceId) {
    Store& all = store();
    if (all.freeSlots.empty()) {
        all.freeSlots.push_back(static_cast<std::uint32_t>(all.slots.size()));
        all.slots.push_back(noneSlot);
        all.owned.emplace_back();
        // Growing the vector may move it, and handles read the slots through this pointer.
        detail::slots = all.slots.data();
    }
    const std::uint32_t slot = all.freeSlots.back();
    all.freeSlots.pop_back();
    all.slots[slot].object = this;
    // The first object gets slot 1, generation 1. After its death the slot is at generation 2, so
    // the next object there is {1, 2} and old handles to {1, 1} stay none.
    id_ = {slot, all.slots[slot].generation};
}

Object::~Object() {
    // Does nothing for an object that was dismantled before; it matters for one that its own owner
    // deletes.
    ObjectStore::retire(*this);
}

const std::string& Object::name() const {
    static const std::string nameless;
    return nameless;
}

const TypeInfo& Object::typeInfo() const {
    return typeInfo_ ? *typeInfo_ : typeOf<Object>();
}

void Object::dismantle() {
    ObjectStore::retire(*this);
}

void destroy(const Handle<Object>& object, float delay) {
    if (object) store().doomed.push_back({object.objectId(), Time::preciseTime() + (delay > 0 ? delay : 0)});
}

void destroyNow(const Handle<Object>& object) {
    if (object) ObjectStore::dismantle(*object);
}

Object& ObjectStore::adopt(std::unique_ptr<Object> object, const TypeInfo& type) {
    object->typeInfo_ = &type;
    auto& owner = store().owned[object->id_.slot];
    owner = std::move(object);
    return *owner;
}

void ObjectStore::retire(Object& object) {
    if (!object.alive()) return;
    Store& all = store();
    const std::uint32_t slot = object.id_.slot;
    // The count can restart at 0 because handles to the dead object no longer match, and so will
    // not lower it for the slot's next object.
    all.slots[slot] = {nullptr, object.id_.generation + 1, 0};
    all.freeSlots.push_back(slot);
    if (all.owned[slot]) all.retired.push_back(std::move(all.owned[slot]));
}

void ObjectStore::freeRetired() {
    // A destructor may retire more.
    while (!store().retired.empty()) std::exchange(store().retired, {}).clear();
}

void ObjectStore::destroyDue() {
    std::vector<Doomed>& doomed = store().doomed;
    // Walks by index, since dismantling may call `destroy` and make the vector grow.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        Object* object = doomed[i].id.get();
        if (object && Time::reached(doomed[i].due)) object->dismantle();
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.id.alive(); });
}

int ObjectStore::references(const Object& object) {
    return object.alive() ? static_cast<int>(detail::slots[object.id_.slot].references) : 0;
}

std::vector<ObjectId> ObjectStore::all() {
    std::vector<ObjectId> ids;
    for (const auto& object : store().owned) {
        if (object) ids.push_back(object->id_);
    }
    // Slots are reused, so only the instance ids give the order in which objects were made.
    std::ranges::sort(ids, {}, [](ObjectId id) { return id.get()->instanceId(); });
    return ids;
}

std::vector<Object*> ObjectStore::ofType(const TypeInfo& type) {
    std::vector<Object*> found;
    for (const auto& object : store().owned) {
        if (object && object->typeInfo_ == &type) found.push_back(object.get());
    }
    return found;
}

void ObjectStore::clear() {
    // Repeats until nothing is left, as dismantling may make new objects. An override of
    // `dismantle` must therefore end in retiring its object, or this would not finish.
    for (auto left = all(); !left.empty(); left = all()) {
        for (const ObjectId id : left) {
            if (Object* object = id.get()) object->dismantle();
        }
    }
    store().doomed.clear();
    freeRetired();
}

}  // namespace engine
