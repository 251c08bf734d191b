/*
 * Picks at compile time how a field of type `T` is handled, through `FieldOps` and its
 * specialisations for handles and containers. The containers pass each element on to the
 * `FieldOps` of the element type, so nested types work without code of their own. `makeValueType`
 * wraps the result in functions on untyped pointers, so that code which knows only a `ValueType`
 * can work on any field. Types made of numbers also get access to their single numbers.
 */
#pragma once

// How each C++ type behaves as a declared field: read from a scene file, copied, searched for references, animated.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/enum_names.h"
#include "engine/scene/data_node.h"
#include "engine/scene/type_info.h"

namespace engine {

// A declaration is enough for the readers below. The full type is needed wherever its `valueType`
// is used, since copying and `sizeof` depend on it.
class Asset;
class Curve;
struct Bounds;
struct Color;
struct Color32;
struct LayerMask;
struct Quaternion;
struct Rect;
struct Vector2;
struct Vector3;
struct Vector4;

/// Values without references. Give a type of your own a `readValue` in its namespace to make it a field type.
void readValue(const DataNode& node, bool& value);
void readValue(const DataNode& node, std::string& value);
void readValue(const DataNode& node, Vector2& value);
void readValue(const DataNode& node, Vector3& value);
void readValue(const DataNode& node, Vector4& value);
void readValue(const DataNode& node, Quaternion& value);
void readValue(const DataNode& node, Color& value);
void readValue(const DataNode& node, Color32& value);
void readValue(const DataNode& node, Rect& value);
void readValue(const DataNode& node, Bounds& value);
void readValue(const DataNode& node, Curve& value);
void readValue(const DataNode& node, LayerMask& value);

namespace detail {

/// What a reference field can hold.
struct ReferenceKind {
    // Gives null for an object of another type. The result points to the `T`, not to its `Object`
    // base, so it may only be cast back to `T*`.
    void* (*cast)(Object*);
    const std::type_info& pointerType;
    const TypeInfo* assetType;  ///< Set when only an asset will do.
};

Object* resolveReference(const DataNode& node, SceneObject* owner, const ReferenceKind& kind);
/// The objects that a path ending in '*' stands for.
std::vector<Object*> resolveWildcard(const DataNode& node, SceneObject* owner, const ReferenceKind& kind);
long long readEnum(const DataNode& node, std::span<const EnumName> names);

template <class T>
void* castTo(Object* object) {
    return dynamic_cast<T*>(object);
}

// The value is a non-const reference, so no conversion can slip in: an `int` does not match the
// `bool` reader, nor a `float` the one for vectors.
template <class T>
concept HasReadValue = requires(const DataNode& node, T& value) {
    readValue(node, value);
};

template <class T, class... Any>
constexpr bool isOneOf = (std::is_same_v<T, Any> || ...);

template <class T>
struct FieldOps {
    // Such a type holds no references: it is copied by assignment and `visit` passes it over.
    static constexpr bool plain = std::is_arithmetic_v<T> || std::is_enum_v<T> || HasReadValue<T>;

    static void read(T& value, const DataNode& node, SceneObject* owner) {
        // Comes before the other cases, so that `bool` is read as true or false and not as a whole
        // number, and an enumeration with a reader of its own uses that one.
        if constexpr (HasReadValue<T>) {
            readValue(node, value);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(readEnum(node, enumerators<T>()));
        } else if constexpr (std::is_floating_point_v<T>) {
            value = node.asFloat();
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(node.asInteger());
        } else {
            // What is left must be a class with declared fields, which reads them itself.
            typeOf<T>().read(&value, node, owner);
        }
    }
    static void copy(T& to, const T& from) {
        if constexpr (plain) {
            to = from;
        } else {
            typeOf<T>().copy(&to, &from);
        }
    }
    static void visit(T& value, const ReferenceVisitor& visitor) {
        if constexpr (!plain) typeOf<T>().visit(&value, visitor);
    }
};

template <class T>
struct FieldOps<Handle<T>> {
    // Besides describing the target, its mere presence marks a reference type: the vector's
    // `append` tests for it.
    static ReferenceKind kind() {
        if constexpr (std::is_base_of_v<Asset, T>) return {castTo<T>, typeid(T*), &typeOf<T>()};
        return {castTo<T>, typeid(T*), nullptr};
    }
    static void read(Handle<T>& value, const DataNode& node, SceneObject* owner) {
        value = dynamic_cast<T*>(resolveReference(node, owner, kind()));
    }
    static void copy(Handle<T>& to, const Handle<T>& from) { to = from; }
    static void visit(Handle<T>& value, const ReferenceVisitor& visitor) {
        Object* target = value.object();
        if (!target) return;
        // The visitor returns the target itself to keep it. The handle is written only on a
        // change, and becomes null if the replacement is null or of another type.
        if (Object* replacement = visitor(target); replacement != target) value = dynamic_cast<T*>(replacement);
    }
};

template <class T>
struct FieldOps<std::vector<T>> {
    static void read(std::vector<T>& list, const DataNode& node, SceneObject* owner) {
        list.clear();
        // A single value counts as a list of one, so a field can grow into a list while files with
        // one value still load. An empty node gives an empty list.
        if (!node.isList() && !node.isEmpty()) return append(list, node, owner);
        for (const DataNode& item : node.items) append(list, item, owner);
    }
    static void append(std::vector<T>& list, const DataNode& node, SceneObject* owner) {
        // Only references are flattened: [a, [b, c]] gives three handles. For a vector of vectors
        // of numbers, an inner list stays one element.
        if constexpr (requires { FieldOps<T>::kind(); }) {
            if (node.isList() || node.isEmpty()) {  // A list of references may be put together from lists.
                for (const DataNode& item : node.items) append(list, item, owner);
                return;
            }
            if (node.isText() && node.text.ends_with('*')) {
                // One entry can add many elements, or none, so the length of the list need not
                // match that of the node.
                for (Object* object : resolveWildcard(node, owner, FieldOps<T>::kind())) {
                    list.push_back(dynamic_cast<decltype(list[0].get())>(object));
                }
                return;
            }
        }
        // Starts from the type's defaults, which stay in fields that the node does not name.
        T value{};
        FieldOps<T>::read(value, node, owner);
        list.push_back(std::move(value));
    }
    static void copy(std::vector<T>& to, const std::vector<T>& from) {
        // `std::vector<bool>` packs its bits and has no `bool&` to hand out, so it is assigned as
        // a whole and skipped by `visit`.
        if constexpr (std::is_same_v<T, bool>) {
            to = from;
        } else {
            to.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) FieldOps<T>::copy(to[i], from[i]);
        }
    }
    static void visit(std::vector<T>& list, const ReferenceVisitor& visitor) {
        if constexpr (!std::is_same_v<T, bool>) {
            for (T& item : list) FieldOps<T>::visit(item, visitor);
        }
    }
};

template <class T, std::size_t Size>
struct FieldOps<std::array<T, Size>> {
    static void read(std::array<T, Size>& list, const DataNode& node, SceneObject* owner) {
        if (node.asList().size() > Size) node.fail("too many entries");
        // Places beyond the given entries keep their values: [7, 8] read into 1, 2, 3 leaves 7, 8,
        // 3.
        for (std::size_t i = 0; i < node.items.size(); ++i) FieldOps<T>::read(list[i], node.items[i], owner);
    }
    static void copy(std::array<T, Size>& to, const std::array<T, Size>& from) {
        for (std::size_t i = 0; i < Size; ++i) FieldOps<T>::copy(to[i], from[i]);
    }
    static void visit(std::array<T, Size>& list, const ReferenceVisitor& visitor) {
        for (T& item : list) FieldOps<T>::visit(item, visitor);
    }
};

template <class T>
struct FieldOps<std::optional<T>> {
    static void read(std::optional<T>& value, const DataNode& node, SceneObject* owner) {
        value.reset();
        // An empty node means no value. Otherwise a fresh `T` is made first, so nothing of an
        // earlier value shows through.
        if (!node.isEmpty()) FieldOps<T>::read(value.emplace(), node, owner);
    }
    static void copy(std::optional<T>& to, const std::optional<T>& from) {
        to.reset();
        if (from) FieldOps<T>::copy(to.emplace(), *from);
    }
    static void visit(std::optional<T>& value, const ReferenceVisitor& visitor) {
        if (value) FieldOps<T>::visit(*value, visitor);
    }
};

/// Gives a value type the means to be animated, when it is made of numbers.
template <class T>
constexpr void addNumberAccess(ValueType& type) {
    if constexpr (std::is_arithmetic_v<T>) {
        // There is just one number, so the index is ignored. Whole types are rounded because the
        // cast alone would cut off: 2.7 becomes 3. A `bool` turns true from 0.5 on.
        type.setNumber = [](void* value, int, float number) {
            *static_cast<T*>(value) = static_cast<T>(std::is_floating_point_v<T> ? number : __builtin_roundf(number));
        };
        type.number = [](const void* value, int) { return static_cast<float>(*static_cast<const T*>(value)); };
    } else if constexpr (isOneOf<T, Vector2, Vector3, Vector4, Color, Color32>) {
        // A byte colour is animated in 0..1, like a float colour.
        using Number = std::conditional_t<std::is_same_v<T, Color32>, unsigned char, float>;
        constexpr float unit = std::is_same_v<T, Color32> ? 255.f : 1.f;
        // Relies on the type being nothing but its numbers, packed without gaps: twelve bytes of
        // floats make three.
        constexpr int count = sizeof(T) / sizeof(Number);
        type.setNumber = [](void* value, int index, float number) {
            // Only for byte colours: 0.5 becomes 0.5 * 255 + 0.5 = 128. Clamping comes first, as
            // casting a float outside the byte's range is undefined; 1 gives 255.5, cut to 255.
            if (unit != 1) number = (number < 0 ? 0 : number > 1 ? 1 : number) * unit + 0.5f;
            if (index < count) static_cast<Number*>(value)[index] = static_cast<Number>(number);
        };
        // An index past the end reads as 0, and the setter above ignores it.
        type.number = [](const void* value, int index) {
            return index < count ? static_cast<const Number*>(value)[index] / unit : 0.f;
        };
    }
}

// The functions cast blindly to `T`, so a `ValueType` must be used only with pointers to a value
// of its own type.
template <class T>
constexpr ValueType makeValueType() {
    ValueType type{
        [](void* value, const DataNode& node, SceneObject* owner) {
            FieldOps<T>::read(*static_cast<T*>(value), node, owner);
        },
        [](void* to, const void* from) { FieldOps<T>::copy(*static_cast<T*>(to), *static_cast<const T*>(from)); },
        [](void* value, const ReferenceVisitor& visitor) { FieldOps<T>::visit(*static_cast<T*>(value), visitor); },
        nullptr, nullptr};
    // Fills the two null entries for types made of numbers; for others they stay null.
    addNumberAccess<T>(type);
    return type;
}

// One constant per type, shared by the whole program.
template <class T>
inline constexpr ValueType valueType = makeValueType<T>();

}  // namespace detail
}  // namespace engine
