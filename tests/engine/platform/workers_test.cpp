#include "engine/platform/workers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace engine {
namespace {

TEST(Workers, EveryChunkRunsOnceInEveryLoopAndTheHelpersTakeTheirShare) {
    Workers& workers = Workers::instance();
    // Waking the helpers, asleep or awake, between loops or from inside one, hands out no chunk: the one job counts
    // every call that it ever gets, and the count comes out right once all is still.
    std::atomic<int> calls = 0;
    std::vector<std::atomic<int>> runs(37);
    std::size_t wakingChunk = 0;
    const auto job = [&](std::size_t chunk) {
        if (chunk == wakingChunk) workers.wake();
        ++runs[chunk];
        ++calls;
    };
    int expected = 0;
    for (int loop = 0; loop < 200; ++loop) {
        const std::size_t count = 1 + loop % 37;
        for (std::atomic<int>& run : runs) run = 0;
        if (loop % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));  // Long enough to fall asleep.
        if (loop % 2 == 0) workers.wake();
        wakingChunk = count / 2;
        workers.forEach(count, job);
        expected += static_cast<int>(count);
        for (std::size_t chunk = 0; chunk < count; ++chunk) ASSERT_EQ(runs[chunk], 1) << loop << ", " << chunk;
    }
    workers.wake();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(calls, expected);

    // Each chunk waits until all have started, so that every helper must have taken one: those still awake from the
    // loop before, and those woken from sleep, which the first to wake wakes in turn.
    if (workers.helpers() == 0) return;
    for (const auto pause : {std::chrono::milliseconds(0), std::chrono::milliseconds(20)}) {
        std::this_thread::sleep_for(pause);
        const std::size_t count = workers.helpers() + 1;
        std::atomic<std::size_t> started = 0;
        std::vector<std::thread::id> threads(count);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        workers.forEach(count, [&](std::size_t chunk) {
            threads[chunk] = std::this_thread::get_id();
            ++started;
            while (started < count && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        });
        EXPECT_EQ(started, count);
        std::ranges::sort(threads);
        EXPECT_EQ(std::ranges::unique(threads).begin(), threads.end()) << "after a pause of " << pause.count() << " ms";
    }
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
