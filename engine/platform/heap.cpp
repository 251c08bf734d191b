#include "engine/platform/heap.h"

#include <malloc.h>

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

}  // namespace engine::heap
