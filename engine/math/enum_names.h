#pragma once

#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

struct EnumName {
    long long value;
    std::string_view signature;  ///< The compiler's spelling of a function instantiated for the value.

    /// The enumerator's name; empty when the value has none.
    std::string_view name() const;
};

namespace detail {

template <auto Value>
constexpr const char* enumSignature() {
    return __PRETTY_FUNCTION__;
}

constexpr int countedEnumValues = 50;
constexpr int flagEnumValues = 14;

/// The values whose names are looked up: -1 to 48, then single flags from 64 on.
constexpr long long probedEnumValue(int index) {
    return index < countedEnumValues ? index - 1 : 64LL << (index - countedEnumValues);
}

template <class E, int... Index>
std::span<const EnumName> probeEnum(std::integer_sequence<int, Index...>) {
    static constexpr EnumName names[] = {{static_cast<long long>(static_cast<E>(probedEnumValue(Index))),
                                          enumSignature<static_cast<E>(probedEnumValue(Index))>()}...};
    return names;
}

}  // namespace detail

/// The names of a scoped enumeration, taken from the compiler so that no table is kept by hand.
template <class E>
std::span<const EnumName> enumerators() {
    return detail::probeEnum<E>(std::make_integer_sequence<int, detail::countedEnumValues + detail::flagEnumValues>());
}

}  // namespace engine
