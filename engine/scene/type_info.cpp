/*
 * Stores what is known about each described class and uses it to read, copy and visit fields
 * through untyped pointers. The templates of TypeBuilder fill a TypeInfo through newTypeInfo,
 * addField and addAction. Lookups and walks then go from a class to its base, passing the instance
 * through toBase at each step, so an instance pointer must always match the class it is used with.
 * TypeRegistry separately maps full names, short names and aliases to these records.
 */
#include "engine/scene/type_info.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "engine/scene/type_builder.h"

namespace engine {

namespace {

// Without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept. In
// "engine.Light" the dot is at 6 and the part from 7 on is "Light".
std::string_view lastPart(std::string_view name) {
    return name.substr(name.rfind('.') + 1);
}

}  // namespace

std::string dottedName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. If it fails it gives null, and the raw
    // name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                            &std::free);
    std::string name = plain ? plain.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

namespace detail {

TypeInfo& newTypeInfo(const std::type_info& type) {
    // A deque keeps references valid while it grows. That matters because describing one class can
    // create the record of its base while its own is still being filled.
    static auto* const all = new std::deque<TypeInfo>;  // Never freed: objects may outlive other statics.
    all->emplace_back().name = dottedName(type);
    return all->back();
}

// Only the address of `valueType` is kept, so it must live as long as the record.
void addField(TypeInfo& type, std::string_view name, const ValueType& valueType, void* (*locate)(void*, std::ptrdiff_t),
              std::ptrdiff_t member) {
    type.fields.push_back({std::string(name), &valueType, locate, member});
}

void addAction(TypeInfo& type, std::string_view name, TypeInfo::Action action) {
    type.actions.emplace_back(name, std::move(action));
}

void throwWrongArgument(const std::type_info& expected) {
    throw std::invalid_argument("The message needs an argument of type " + dottedName(expected) + ".");
}

}  // namespace detail

std::string_view TypeInfo::shortName() const {
    return lastPart(name);
}

bool TypeInfo::derivesFrom(const TypeInfo& other) const {
    return this == &other || (base && base->derivesFrom(other));
}

// The class's own actions come first, so one declared again under the same name hides that of the
// base.
const TypeInfo::Action* TypeInfo::findAction(std::string_view actionName) const {
    for (const auto& [declaredName, action] : actions) {
        if (declaredName == actionName) return &action;
    }
    return base ? base->findAction(actionName) : nullptr;
}

BoundField TypeInfo::findField(void* instance, std::string_view fieldName) const {
    for (const Field& field : fields) {
        if (field.name == fieldName) return {field.type, field.locate(instance, field.member)};
    }
    // The base part may start at another address than the whole object, so the pointer is
    // converted before the base's members are located.
    return base ? base->findField(toBase(instance), fieldName) : BoundField{};
}

// Own fields come before inherited ones. read relies on this order for values without keys.
void TypeInfo::collectFields(void* instance, std::vector<BoundField>& into) const {
    for (const Field& field : fields) into.push_back({field.type, field.locate(instance, field.member)});
    if (base) base->collectFields(toBase(instance), into);
}

void TypeInfo::read(void* instance, const DataNode& node, SceneObject* owner) const {
    // Empty data is no error: the fields keep the values they have.
    if (node.isEmpty()) return;
    if (node.isMap()) {
        for (const DataNode& entry : node.items) {
            const BoundField field = findField(instance, entry.key);
            // Entries before the unknown one have been set by now, so after a failure the instance
            // may be partly read.
            if (!field.type) entry.fail(fmt::format("{} has no field '{}'", shortName(), entry.key));
            field.type->read(field.value, entry, owner);
        }
        return;
    }
    std::vector<BoundField> inOrder;
    collectFields(instance, inOrder);
    // A single field takes the node whole, so a class with just one vector field can be given a
    // list of three items. With several fields, a lone text goes to the first.
    if (inOrder.size() == 1 || (node.isText() && !inOrder.empty())) {
        return inOrder[0].type->read(inOrder[0].value, node, owner);
    }
    // A text gets this far only when the class has no fields. A list may be shorter than the
    // fields: with two own fields and one inherited, two items set the own ones, and four items
    // fail.
    if (node.isText() || node.items.size() > inOrder.size()) {
        node.fail(fmt::format("{} has only {} fields", shortName(), inOrder.size()));
    }
    for (std::size_t i = 0; i < node.items.size(); ++i) inOrder[i].type->read(inOrder[i].value, node.items[i], owner);
}

void TypeInfo::copy(void* to, const void* from) const {
    void* source = const_cast<void*>(from);
    if (base) base->copy(toBase(to), toBase(source));
    for (const Field& field : fields)
        field.type->copy(field.locate(to, field.member), field.locate(source, field.member));
}

void TypeInfo::visit(void* instance, const ReferenceVisitor& visitor) const {
    std::vector<BoundField> all;
    collectFields(instance, all);

    // A class may declare a member again. The sweep counts handles, so each must still be visited only once.
    for (auto field = all.begin(); field != all.end(); ++field) {
        const auto isSame = [&](const BoundField& other) {
            return other.value == field->value && other.type == field->type;
        };
        // Only earlier entries are searched, so the first occurrence passes and later ones are
        // skipped. In a, b, b the third finds the second.
        if (std::none_of(all.begin(), field, isSame)) field->type->visit(field->value, visitor);
    }
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::add(const TypeInfo& type) {
    // A class already known is left alone, so aliases put into its record after the first call are
    // not picked up here.
    if (std::ranges::find(types_, &type) != types_.end()) return;
    types_.push_back(&type);
    addName(type.name, type);
    for (const std::string& alias : type.aliases) addName(alias, type);
}

// Different classes may share a name; only an identical pair of name and class is dropped.
void TypeRegistry::addName(std::string_view name, const TypeInfo& type) {
    const std::pair<std::string, const TypeInfo*> entry(name, &type);
    if (std::ranges::find(names_, entry) == names_.end()) names_.push_back(entry);
}

// A full match wins at once, even after short matches have clashed. Otherwise the name must match
// the end of a full name from a dot on: "Light" fits "engine.Light", where the character at 12 - 5
// - 1 = 6 is a dot, but not "engine.SpotLight", where the one at 10 is 't'.
const TypeInfo* TypeRegistry::find(std::string_view name) const {
    const TypeInfo* byShortName = nullptr;
    bool ambiguous = false;
    for (const auto& [fullName, type] : names_) {
        if (!fullName.ends_with(name)) continue;
        if (fullName.size() == name.size()) return type;
        if (fullName[fullName.size() - name.size() - 1] != '.') continue;
        // Two names of the same class do not clash, only names of different classes do.
        ambiguous = ambiguous || (byShortName && byShortName != type);
        byShortName = type;
    }
    return ambiguous ? nullptr : byShortName;
}

}  // namespace engine
