#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

struct DataNode;
class SceneObject;

/// Is shown each reference in a value, and answers with the object that it should point to from now on.
using ReferenceVisitor = std::function<Object*(Object*)>;

/// What the engine can do with a field of one C++ type. `owner` is where relative paths start; null in a data asset.
struct ValueType {
    void (*read)(void* value, const DataNode& node, SceneObject* owner);
    void (*copy)(void* to, const void* from);
    void (*visit)(void* value, const ReferenceVisitor& visitor);
    /// Writes or reads one number of the value: x, y, z, w or r, g, b, a by index. Null for what has no numbers.
    void (*setNumber)(void* value, int index, float number);
    float (*number)(const void* value, int index);
};

/// A member that scene files set, copies carry along and clips animate.
struct Field {
    std::string name;
    const ValueType* type;
    void* (*locate)(void* owner, std::ptrdiff_t member);
    std::ptrdiff_t member;  ///< The bits of the pointer to member.
};

/// A field of one particular object.
struct BoundField {
    const ValueType* type = nullptr;
    void* value = nullptr;
};

/// The hooks that run every frame. A class joins the walk only for those that it overrides.
enum class FrameHook { Fixed, Frame, Late };
constexpr int frameHookCount = 3;

/// What one `describe` says about a class.
class TypeInfo {
public:
    using Action = std::function<void(Object& receiver, const std::any& argument)>;
    using Loader = std::function<Handle<Object>(std::string_view path)>;

    /// The last part of `name`.
    std::string_view shortName() const;
    /// Whether this is `other`, or declares it as a base at any depth.
    bool derivesFrom(const TypeInfo& other) const;
    /// Whether the object is of this class or interface.
    bool isInstance(Object& object) const { return cast && cast(&object); }
    /// The by-name operation, also an inherited one, or null.
    const Action* findAction(std::string_view actionName) const;

    /// The field of `instance`, which points to a whole object of this class; empty for an unknown name.
    BoundField findField(void* instance, std::string_view fieldName) const;
    /// Sets fields from a map. A lone value goes to the first field, a list to the fields in order.
    void read(void* instance, const DataNode& node, SceneObject* owner) const;
    void copy(void* to, const void* from) const;
    void visit(void* instance, const ReferenceVisitor& visitor) const;

    std::string name;  ///< With its namespaces, joined by full stops.
    std::vector<std::string> aliases;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* instance) = nullptr;
    void* (*cast)(Object* object) = nullptr;
    std::unique_ptr<Object> (*create)() = nullptr;  ///< Null for abstract classes and plain values.
    std::vector<Field> fields;
    std::vector<std::pair<std::string, Action>> actions;
    int order = 0;
    bool overrides[frameHookCount] = {};
    bool watchesView = false;  ///< It overrides `onEnterView` or `onLeaveView`.
    Loader loader;
    std::vector<std::string> extensions;

private:
    void collectFields(void* instance, std::vector<BoundField>& into) const;
};

/// The declaration of `T`, built on first use. Defined in type_builder.h.
template <class T>
const TypeInfo& typeOf();

/// Finds classes by the names that scene files use.
class TypeRegistry {
public:
    static TypeRegistry& instance();

    /// Makes the classes known under their full names, short names and aliases. Harmless twice.
    template <class... T>
    TypeRegistry& add() {
        (add(typeOf<T>()), ...);
        return *this;
    }
    void add(const TypeInfo& type);
    /// Gives a class one more name.
    template <class T>
    TypeRegistry& alias(std::string_view name) {
        addName(name, typeOf<T>());
        return *this;
    }

    /// The class of that full name, or of that short name when only one has it; else null.
    const TypeInfo* find(std::string_view name) const;
    const std::vector<const TypeInfo*>& all() const { return types_; }

private:
    void addName(std::string_view name, const TypeInfo& type);

    std::vector<const TypeInfo*> types_;
    std::vector<std::pair<std::string, const TypeInfo*>> names_;
};

/// The type's C++ name with full stops between the namespaces.
std::string dottedName(const std::type_info& type);

}  // namespace engine
