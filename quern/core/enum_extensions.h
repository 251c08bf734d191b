#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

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

/// An enumeration has a text form when `enumTable enumNames(E)` is declared beside it.
template <class E>
concept namedEnum = std::is_enum_v<E> && requires(E value) {
    { enumNames(value) } -> std::convertible_to<enumTable>;
};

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

/// Reads a member name (exact case), several separated by commas, or a number. Throws std::invalid_argument.
int parse(enumTable members, std::string_view text);

template <namedEnum E>
E parse(std::string_view text) {
    return static_cast<E>(parse(enumNames(E{}), text));
}

/// The member's name; for flags, names joined by ", "; the number when no names fit.
std::string toString(enumTable members, int value, bool isFlags);

template <namedEnum E>
std::string toString(E value) {
    return toString(enumNames(value), static_cast<int>(value), isFlagEnum<E>);
}

}  // namespace enumExtensions
}  // namespace quern
