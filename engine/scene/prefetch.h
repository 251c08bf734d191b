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

/// The same for memory that will soon be written, which another core may hold: its lines are asked for as this
/// core's own, so that the writes need not wait for the others to let them go. Unlike `prefetch`, it must be memory
/// of the program's. A compiler for any x86 asks for the lines only to read unless told that the processor can do
/// more; the instruction is older than that flag, and processors that lack it take it as doing nothing.
[[gnu::always_inline]] inline void prefetchForWriting(const void* start, std::size_t size) {
    constexpr std::size_t cacheLine = 64;
    const auto ask = [](std::uintptr_t at) __attribute__((always_inline)) {
#if defined(__x86_64__) || defined(__i386__)
        asm volatile("prefetchw %0" : : "m"(*reinterpret_cast<const char*>(at)));
#else
        __builtin_prefetch(reinterpret_cast<const void*>(at), 1);
#endif
    };
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    for (std::size_t offset = 0; offset < size; offset += cacheLine) ask(first + offset);
    if (size != 0) ask(first + size - 1);
}

}  // namespace engine
