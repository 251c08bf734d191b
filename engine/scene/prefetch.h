#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// Asks for memory that will soon be read: just the cache lines that it covers, since in a large scene the lines on
/// their way are what the processor runs short of. It need not be valid.
[[gnu::always_inline]] inline void prefetch(const void* start, std::size_t size) {
    constexpr std::size_t cacheLine = 64;
    // A point every line's length from the start, and the last byte: each line that the span covers holds one. The
    // count of them does not hang on where the span begins, so a size known in advance makes a few plain prefetches
    // rather than a loop.
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    for (std::size_t offset = 0; offset < size; offset += cacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(first + offset));
    if (size != 0) __builtin_prefetch(reinterpret_cast<const void*>(first + size - 1));
}

}  // namespace engine
