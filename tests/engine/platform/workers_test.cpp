#include "engine/platform/workers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

TEST(Workers, EveryChunkRunsOnceInEveryLoopAndTheHelpersTakeTheirShare) {
    Workers& workers = Workers::instance();
    for (int loop = 0; loop < 200; ++loop) {
        const std::size_t count = 1 + loop % 37;
        std::vector<std::atomic<int>> runs(count);
        workers.forEach(count, [&](std::size_t chunk) { ++runs[chunk]; });
        for (std::size_t chunk = 0; chunk < count; ++chunk) ASSERT_EQ(runs[chunk], 1) << loop << ", " << chunk;
    }

    // The first two chunks wait for each other, so that another thread must have taken one of them.
    if (workers.helpers() == 0) return;
    std::atomic<int> started = 0;
    std::vector<std::thread::id> threads(2);
    workers.forEach(2, [&](std::size_t chunk) {
        threads[chunk] = std::this_thread::get_id();
        ++started;
        while (started < 2) std::this_thread::yield();
    });
    EXPECT_NE(threads[0], threads[1]);
}

TEST(Workers, AThrownExceptionComesBackOnceTheOtherChunksHaveRun) {
    std::atomic<int> runs = 0;
    const auto failing = [&](std::size_t chunk) {
        ++runs;
        if (chunk % 4 == 1) throw std::runtime_error("chunk " + std::to_string(chunk));
    };
    EXPECT_THAT([&] { Workers::instance().forEach(12, failing); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("chunk ")));
    EXPECT_EQ(runs, 12);

    // A loop inside a chunk runs there, and the next loop runs as ever.
    runs = 0;
    Workers::instance().forEach(4, [&](std::size_t) { Workers::instance().forEach(3, [&](std::size_t) { ++runs; }); });
    EXPECT_EQ(runs, 12);
}

}  // namespace
}  // namespace engine
