#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// Asks for memory that will soon be read: just the cache lines that it covers, since in a large scene the lines on
/// their way are what the processor runs short of. It need not be valid.
[[gnu::always_inline]] inline void prefetch(const void* start, std::size_t size) {
    constexpr std::uintptr_t cacheLine = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(start) & ~(cacheLine - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(start) + size;
    for (std::uintptr_t at = first; at < end; at += cacheLine) __builtin_prefetch(reinterpret_cast<const void*>(at));
}

}  // namespace engine
