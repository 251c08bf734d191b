#include "engine/platform/heap.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

TEST(Heap, WhatAReserveTouchedServesTheNextLargeBufferWithoutWaiting) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The address sanitizer's heap holds back what is freed.";
#endif
    heap::reuseLargeBuffers();
    constexpr std::size_t bytes = 16 << 20;
    constexpr long pages = bytes / 4096;

    { const heap::Reserve reserve(bytes); }
    const long before = minorFaults();
    // As large as the reserve, so that it takes the reserve's place even where the heap has other free blocks left
    // by what ran before, untouched, into which a smaller buffer may go.
    auto* buffer = static_cast<unsigned char*>(std::malloc(bytes));
    std::memset(buffer, 1, bytes);
    const long faults = minorFaults() - before;
    EXPECT_EQ(buffer[bytes - 1], 1);
    std::free(buffer);

    // Without the reserve, each of the buffer's pages would have been new.
    EXPECT_LT(faults, pages / 10);
}

}  // namespace
}  // namespace engine
