#include "engine/platform/heap.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>

namespace engine::heap {

void reuseLargeBuffers() {
    constexpr int keptBytes = 32 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, keptBytes);
    mallopt(M_TRIM_THRESHOLD, keptBytes);
}

void trim() {
    malloc_trim(0);
}

Reserve::Reserve(std::size_t bytes) : block_(bytes > 0 ? std::malloc(bytes) : nullptr) {
    if (!block_) return;
    // Written through a volatile pointer, since a compiler may leave out writes to memory that is freed unread.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    auto* bytesOf = static_cast<volatile unsigned char*>(block_);
    for (std::size_t at = 0; at < bytes; at += page) bytesOf[at] = 0;
}

Reserve::~Reserve() {
    std::free(block_);
}

}  // namespace engine::heap
