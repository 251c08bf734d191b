#pragma once

#include <cstddef>

namespace engine {

/// Asks for memory that will soon be read. It need not be valid.
[[gnu::always_inline]] inline void prefetch(const void* start, std::size_t size) {
    constexpr std::size_t cacheLine = 64;
    for (std::size_t at = 0; at < size + cacheLine; at += cacheLine)
        __builtin_prefetch(static_cast<const char*>(start) + at);
}

}  // namespace engine
