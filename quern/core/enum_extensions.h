#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/enum_names.h"

namespace quern {

/// One member of an enumeration with the name it has in text.
struct enumMember {
    template <class E>
    constexpr enumMember(std::string_view name, E value) : name(name), value(static_cast<int>(value)) {}

    std::string_view name;
    int value;
};

/// The members of an enumeration. Where two share a value, the first is the one that is written.
using enumTable = std::span<const enumMember>;

/// Specialise as true for an enumeration whose members are bits: it gains the bit operators and is written as a list.
template <class E>
inline constexpr bool isFlagEnum = false;

template <class E>
concept flagEnum = isFlagEnum<E>;

template <flagEnum E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}

template <flagEnum E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(static_cast<int>(a) & static_cast<int>(b));
}

template <flagEnum E>
constexpr E operator^(E a, E b) {
    return static_cast<E>(static_cast<int>(a) ^ static_cast<int>(b));
}

template <flagEnum E>
constexpr E operator~(E a) {
    return static_cast<E>(~static_cast<int>(a));
}

template <flagEnum E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

template <flagEnum E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}

namespace enumExtensions {

/// The values among `probed` that have a name.
std::vector<enumMember> namedMembers(std::span<const engine::EnumName> probed);

/// The members of an enumeration, as the compiler names them. That covers -1 to 48 and single flags, one name each;
/// for anything more, declare `enumTable enumNames(E)` beside the enumeration.
template <class E>
enumTable membersOf() {
    if constexpr (requires { enumNames(E{}); }) {
        return enumNames(E{});
    } else {
        static const std::vector<enumMember> members = namedMembers(engine::enumerators<E>());
        return members;
    }
}

/// Reads a member name (exact case), several separated by commas, or a number. Throws std::invalid_argument.
int parse(enumTable members, std::string_view text);

template <class E>
E parse(std::string_view text) {
    return static_cast<E>(parse(membersOf<E>(), text));
}

/// The member's name; for flags, names joined by ", "; the number when no names fit.
std::string toString(enumTable members, int value, bool isFlags);

template <class E>
std::string toString(E value) {
    return toString(membersOf<E>(), static_cast<int>(value), isFlagEnum<E>);
}

}  // namespace enumExtensions
}  // namespace quern
