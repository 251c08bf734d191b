#include "tests/support/allocations.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/scene/object_memory.h"

namespace {

thread_local std::size_t allocations = 0;

void* aligned(std::size_t size, std::align_val_t alignment) noexcept {
    ++allocations;
    const auto bytes = static_cast<std::size_t>(alignment);
    if (size > SIZE_MAX - bytes) return nullptr;
    return std::aligned_alloc(bytes, (std::max<std::size_t>(size, 1) + bytes - 1) / bytes * bytes);
}

}  // namespace

std::size_t test::allocationCount() {
    // An object's place in a shared run comes from no `operator new` of its own.
    return allocations + engine::detail::placesTaken();
}

// The whole family that `delete` can reach is replaced, so that the sanitizers see matching pairs.

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return aligned(size, alignment);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* memory = aligned(size, alignment)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
