#include "engine/scene/object_memory.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine::detail {

namespace {

/// Where a sanitizer watches the heap, every object has a block of its own, so that it still sees one used after it
/// was freed.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool pooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif
#else
constexpr bool pooled = true;
#endif

/// Every place starts on a line of its own, and so meets any alignment up to a line's.
constexpr std::size_t line = 64;
constexpr std::size_t largestPooled = 2048;
constexpr std::size_t runBytes = 64 * 1024;
constexpr std::align_val_t lineAlignment{line};
/// Once the runs of one size hold this much, the next come in large pages, so that a walk over a large scene's
/// objects misses the translation cache less. A small scene keeps its small runs.
constexpr std::size_t largeRunsFrom = 1024 * 1024;
constexpr std::size_t largeRunBytes = 2 * 1024 * 1024;

/// The places of one size: those given back, and the rest of the run that is being cut up.
struct Size {
    void* given = nullptr;  ///< Each one holds the next.
    std::byte* next = nullptr;
    std::byte* end = nullptr;
    std::size_t runsBytes = 0;
};

std::mutex guard;
std::array<Size, largestPooled / line> sizes;
thread_local std::size_t taken = 0;

std::size_t placeOf(std::size_t bytes) {
    return bytes == 0 ? 0 : (bytes - 1) / line;
}

/// A run of `largeRunBytes` on a boundary of its own size, which the system may back with one large page; or none.
std::byte* largeRun() {
#if defined(__linux__)
    void* mapped = mmap(nullptr, 2 * largeRunBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    auto* const start = static_cast<std::byte*>(mapped);
    const auto skipped = (largeRunBytes - reinterpret_cast<std::uintptr_t>(start) % largeRunBytes) % largeRunBytes;
    if (skipped) munmap(start, skipped);
    munmap(start + skipped + largeRunBytes, largeRunBytes - skipped);
#if defined(MADV_HUGEPAGE)
    madvise(start + skipped, largeRunBytes, MADV_HUGEPAGE);
#endif
    return start + skipped;
#else
    return nullptr;
#endif
}

/// Starts a new run for places of `placeBytes`.
void startRun(Size& size, std::size_t placeBytes) {
    std::size_t bytes = runBytes;
    std::byte* run = size.runsBytes >= largeRunsFrom ? largeRun() : nullptr;
    if (run) {
        bytes = largeRunBytes;
    } else {
        run = static_cast<std::byte*>(::operator new(runBytes, lineAlignment));
    }
    size.runsBytes += bytes;
    size.next = run;
    size.end = run + bytes / placeBytes * placeBytes;
}

}  // namespace

bool objectsShareRuns() {
    return pooled;
}

std::size_t placesTaken() {
    return taken;
}

void* allocateObject(std::size_t bytes, std::size_t alignment) {
    if (alignment > line) return ::operator new (bytes, std::align_val_t{alignment});
    if (!pooled || bytes > largestPooled) return ::operator new(bytes, lineAlignment);

    ++taken;
    const std::size_t index = placeOf(bytes);
    const std::size_t placeBytes = (index + 1) * line;
    const std::scoped_lock locked(guard);
    Size& size = sizes[index];
    if (size.given) return std::exchange(size.given, *static_cast<void**>(size.given));
    // A run is never given back: what was freed comes out again for the next objects of its size.
    if (size.next == size.end) startRun(size, placeBytes);
    return std::exchange(size.next, size.next + placeBytes);
}

void freeObject(void* memory, std::size_t bytes, std::size_t alignment) noexcept {
    if (!memory) return;
    if (alignment > line) return ::operator delete (memory, bytes, std::align_val_t{alignment});
    if (!pooled || bytes > largestPooled) return ::operator delete(memory, bytes, lineAlignment);

    const std::scoped_lock locked(guard);
    Size& size = sizes[placeOf(bytes)];
    *static_cast<void**>(memory) = std::exchange(size.given, memory);
}

}  // namespace engine::detail
