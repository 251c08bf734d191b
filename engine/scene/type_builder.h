#pragma once

#include <bit>

#include "engine/scene/field_types.h"
#include "engine/scene/type_info.h"

namespace engine {

class Component;

namespace detail {

TypeInfo& newTypeInfo(const std::type_info& type);
void addField(TypeInfo& type, std::string_view name, const ValueType& valueType, void* (*locate)(void*, std::ptrdiff_t),
              std::ptrdiff_t member);
void addAction(TypeInfo& type, std::string_view name, TypeInfo::Action action);
[[noreturn]] void throwWrongArgument(const std::type_info& expected);

template <class Owner, class Class, class Value>
void* locateMember(void* owner, std::ptrdiff_t member) {
    Class* instance = static_cast<Owner*>(owner);
    return &(instance->*std::bit_cast<Value Class::*>(member));
}

}  // namespace detail

/// What a class's `static void describe(TypeBuilder<Class>&)` is given. A class without a `describe` of its own
/// inherits its base's. A plain struct with one can be a field; for a struct that cannot know the engine, declare
/// `void describeValue(TypeBuilder<Struct>&)` in its namespace.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// Replaces the full name, which is the C++ name with full stops by default.
    TypeBuilder& named(std::string_view fullName) {
        info_.name = fullName;
        return *this;
    }

    /// One more name under which scene files find the class.
    TypeBuilder& alias(std::string_view name) {
        info_.aliases.emplace_back(name);
        return *this;
    }

    /// Inherits the fields, operations and order of a base class. Not needed for `Component` and `Asset`.
    template <class Base>
    TypeBuilder& base() {
        info_.base = &typeOf<Base>();
        info_.toBase = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
        if (info_.order == 0) info_.order = info_.base->order;
        return *this;
    }

    /// A number, text, enumeration, engine value, handle or described struct; or a vector, array or optional of one.
    template <class Value, class Class>
    TypeBuilder& field(std::string_view name, Value Class::*member) {
        detail::addField(info_, name, detail::valueType<Value>, detail::locateMember<T, Class, Value>,
                         std::bit_cast<std::ptrdiff_t>(member));
        return *this;
    }

    /// An operation that delayed calls and messages reach by name. It ignores a message's argument.
    template <class Result, class Class>
    TypeBuilder& action(std::string_view name, Result (Class::*method)()) {
        return action(name, [method](T& self) { (self.*method)(); });
    }

    /// An operation that takes a message's argument, which must be of exactly that type.
    template <class Result, class Class, class Argument>
    TypeBuilder& action(std::string_view name, Result (Class::*method)(Argument)) {
        detail::addAction(info_, name, [method](Object& receiver, const std::any& argument) {
            const auto* value = std::any_cast<std::decay_t<Argument>>(&argument);
            if (!value) detail::throwWrongArgument(typeid(Argument));
            (dynamic_cast<T&>(receiver).*method)(*value);
        });
        return *this;
    }

    /// An operation given as a function of the receiver, for tables of names.
    template <std::invocable<T&> Function>
    requires(!std::is_member_pointer_v<Function>) TypeBuilder& action(std::string_view name, Function function) {
        detail::addAction(info_, name,
                          [function](Object& receiver, const std::any&) { function(dynamic_cast<T&>(receiver)); });
        return *this;
    }

    /// Lower orders wake and run their hooks earlier. The default is 0.
    TypeBuilder& order(int order) {
        info_.order = order;
        return *this;
    }

    /// How an asset class makes itself from a resource path; the function answers none when there is nothing there.
    /// `extensions` (".png") are the files that load as this class when the caller asks for no class in particular.
    TypeBuilder& loader(TypeInfo::Loader load, std::vector<std::string> extensions = {}) {
        info_.loader = std::move(load);
        info_.extensions = std::move(extensions);
        return *this;
    }

private:
    TypeInfo& info_;
};

namespace detail {

template <class Described>
Described* describedClass(void (*)(TypeBuilder<Described>&));

template <class T>
void describeInto(TypeInfo& info) {
    TypeBuilder<T> builder(info);
    if constexpr (requires { T::describe(builder); }) {
        T::describe(builder);
    } else if constexpr (requires { describedClass(&T::describe); }) {
        builder.template base<std::remove_pointer_t<decltype(describedClass(&T::describe))>>();
    } else if constexpr (requires { describeValue(builder); }) {
        describeValue(builder);
    } else {
        static_assert(std::is_polymorphic_v<T>, "A field's type needs a describe, a describeValue or a readValue.");
    }
}

template <class T>
const TypeInfo& buildTypeInfo() {
    TypeInfo& info = newTypeInfo(typeid(T));
    if constexpr (std::is_polymorphic_v<T>) info.cast = castTo<T>;
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
        info.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        using Inherited = void (Component::*)();
        info.overrides[int(FrameHook::Fixed)] = !requires {
            requires std::same_as<decltype(&T::onFixedStep), Inherited>;
        };
        info.overrides[int(FrameHook::Frame)] = !requires {
            requires std::same_as<decltype(&T::onFrame), Inherited>;
        };
        info.overrides[int(FrameHook::Late)] = !requires {
            requires std::same_as<decltype(&T::onLateFrame), Inherited>;
        };
        info.watchesView = !requires {
            requires std::same_as<decltype(&T::onEnterView), Inherited>;
            requires std::same_as<decltype(&T::onLeaveView), Inherited>;
        };
    }
    describeInto<T>(info);
    return info;
}

}  // namespace detail

template <class T>
const TypeInfo& typeOf() {
    static const TypeInfo& info = detail::buildTypeInfo<T>();
    return info;
}

}  // namespace engine
