#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "quern/core/shared_array.h"

/// An int array used as packed bits, lowest bit first. An index outside the array throws std::out_of_range.
namespace quern::bitArray32 {

/// How many ints (at least 1) hold `cap` entries of 1, 2, 4, 8 or 16 bits.
int calculateArraySize(int cap, int numBitsPerIndex);

/// A zeroed array of that size.
std::vector<int> allocateArray(int cap, int numBitsPerIndex);

/// The position of the int that holds a bit, checked against the array's length.
inline std::size_t wordOf(int index, std::size_t wordCount) {
    const auto word = static_cast<std::size_t>(index >> 5);
    if (word >= wordCount) {
        throwIndexOutOfRange(index >> 5, static_cast<std::int64_t>(wordCount));
    }
    return word;
}

/// Whether the bit is set.
inline bool getBool(std::span<const int> bits, int index) {
    return (bits[wordOf(index, bits.size())] >> (index & 31) & 1) != 0;
}

/// Whether the bit is clear.
inline bool getBoolInverted(std::span<const int> bits, int index) {
    return !getBool(bits, index);
}

/// Sets the bit.
inline void setBitOn(std::span<int> bits, int index) {
    bits[wordOf(index, bits.size())] |= 1 << (index & 31);
}

}  // namespace quern::bitArray32

/// Flags in a mask. Positions are taken modulo 32.
namespace quern::bitMasking {

/// Whether every bit of `flags` is set in `mask`.
constexpr bool hasFlags(int mask, int flags) {
    return (flags & ~mask) == 0;
}

template <class E>
requires std::is_enum_v<E>
constexpr bool hasFlags(E mask, E flags) {
    return hasFlags(static_cast<int>(mask), static_cast<int>(flags));
}

/// The mask with the bits of `flags` set or cleared.
constexpr int setFlags(int mask, int flags, bool enable) {
    return enable ? mask | flags : mask & ~flags;
}

template <class E>
requires std::is_enum_v<E>
constexpr E setFlags(E mask, E flags, bool enable) {
    return static_cast<E>(setFlags(static_cast<int>(mask), static_cast<int>(flags), enable));
}

/// The mask with one bit set or cleared.
constexpr int setFlagAt(int mask, int flagIndex, bool on) {
    return setFlags(mask, 1 << (flagIndex & 31), on);
}
constexpr int flagOnAt(int mask, int flagIndex) {
    return setFlagAt(mask, flagIndex, true);
}
constexpr int flagOffAt(int mask, int flagIndex) {
    return setFlagAt(mask, flagIndex, false);
}

/// Whether one bit is set.
constexpr bool hasFlagAt(int mask, int flagIndex) {
    return hasFlags(mask, flagOnAt(0, flagIndex));
}

/// Lists the positions of the set bits in `flags`, ascending, and returns how many there are.
int getFlagArray(int mask, std::span<int> flags);

}  // namespace quern::bitMasking

namespace quern::generics {

/// Exchanges two variables.
template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

}  // namespace quern::generics
