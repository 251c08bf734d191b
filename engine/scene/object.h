#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/scene/object_memory.h"

namespace engine {

class Object;
class TypeInfo;
class TypeRegistry;
template <class T>
class TypeBuilder;

/// Thrown when a handle that reads as none is used.
class NullReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {

struct Slot {
    Object* object;
    std::uint32_t generation;  ///< Rises when the object dies, which turns every handle to it into none.
    std::uint32_t references;  ///< Handles to the object; tells the sweep which assets are in use.
};
extern Slot* slots;

[[noreturn]] void throwNullReference(const std::type_info& pointerType);
[[noreturn]] void throwNotAnObject(const std::type_info& type);

}  // namespace detail

/// Names an object without counting as a use of it.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    /// The object, or null once it is destroyed.
    Object* get() const { return alive() ? detail::slots[slot].object : nullptr; }
    bool alive() const { return detail::slots[slot].generation == generation; }
    bool operator==(const ObjectId&) const = default;
};

/// The base of all that a handle can point to: scene objects, components and assets.
/// A plain class may derive from it too, only to be reachable through handles for as long as it lives.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Objects of one class lie close together, in the order they were made (`allocateObject`).
    static void* operator new(std::size_t bytes) {
        return detail::allocateObject(bytes, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    }
    static void* operator new(std::size_t bytes, std::align_val_t alignment) {
        return detail::allocateObject(bytes, static_cast<std::size_t>(alignment));
    }
    static void operator delete(void* memory, std::size_t bytes) noexcept {
        detail::freeObject(memory, bytes, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    }
    static void operator delete(void* memory, std::size_t bytes, std::align_val_t alignment) noexcept {
        detail::freeObject(memory, bytes, static_cast<std::size_t>(alignment));
    }

    virtual const std::string& name() const;
    /// A number that no other object of this run has.
    int instanceId() const { return instanceId_; }
    /// False from the moment it is destroyed; its memory stays until the frame's end.
    bool alive() const { return id_.alive(); }
    ObjectId objectId() const { return id_; }
    /// The declaration of its class.
    const TypeInfo& typeInfo() const;

    /// Runs after a scene file, a copy or a clip has written the declared fields. Templates get it too.
    virtual void onFieldsSet() {}

protected:
    /// Ends the object's life. Kinds that have more to do than vanish do that first.
    virtual void dismantle();

private:
    friend class ObjectStore;

    ObjectId id_;
    int instanceId_;
    const TypeInfo* typeInfo_ = nullptr;
};

/// A reference that reads as none once its target is destroyed. `T` is an object class or an interface of one.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* pointer) : pointer_(pointer), id_(idOf(pointer)) { retain(); }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : pointer_(other.get()), id_(other.objectId()) {
        retain();
    }
    Handle(const Handle& other) : pointer_(other.pointer_), id_(other.id_) { retain(); }
    Handle(Handle&& other) noexcept : pointer_(other.pointer_), id_(std::exchange(other.id_, {})) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(id_, other.id_);
        return *this;
    }
    ~Handle() {
        if (id_.alive()) --detail::slots[id_.slot].references;
    }

    /// The target, or null. Do not keep the pointer beyond the frame.
    T* get() const { return id_.alive() ? pointer_ : nullptr; }
    /// The target; throws `NullReference` for none.
    T* operator->() const {
        if (!id_.alive()) detail::throwNullReference(typeid(T*));
        return pointer_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return id_.alive(); }

    /// The target as an object, or null.
    Object* object() const { return id_.get(); }
    ObjectId objectId() const { return id_; }
    /// The same target as a `U`, or none when it is not one.
    template <class U>
    Handle<U> as() const {
        return dynamic_cast<U*>(object());
    }

    template <class U>
    bool operator==(const Handle<U>& other) const {
        return object() == other.object();
    }
    bool operator==(const T* pointer) const { return get() == pointer; }

private:
    template <class U>
    static ObjectId idOf(U* pointer) {
        if (!pointer) return {};
        if constexpr (std::is_base_of_v<Object, U>) {
            return static_cast<const Object*>(pointer)->objectId();
        } else {
            const auto* object = dynamic_cast<const Object*>(pointer);
            if (!object) detail::throwNotAnObject(typeid(*pointer));
            return object->objectId();
        }
    }
    void retain() const {
        if (id_.alive()) ++detail::slots[id_.slot].references;
    }

    T* pointer_ = nullptr;
    ObjectId id_;
};

template <class T>
Handle(T*) -> Handle<T>;

/// Destroys a scene object with its children, a component or an asset at the frame's end, or at the end of the frame
/// in which `delay` scaled seconds have passed. Harmless twice and on none.
void destroy(const Handle<Object>& object, float delay = 0);
/// Destroys at once. The memory stays until the frame's end, so a caller on the stack finishes safely.
void destroyNow(const Handle<Object>& object);

}  // namespace engine
