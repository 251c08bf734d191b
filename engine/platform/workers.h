#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

/// A few threads that share out the chunks of a loop with the thread that runs it, for the engine's walks over large
/// scenes, which spend most of their time waiting for memory. They start when they are first wanted, sleep
/// between loops, and stop when the program ends.
class Workers {
public:
    /// The most threads that help the caller: each costs the driver's own threads a core while it runs.
    static constexpr unsigned mostHelpers = 3;

    static Workers& instance();
    ~Workers();

    /// Runs `job(chunk)` once for every chunk from 0 to `count`, on this thread and the helpers, and returns when all
    /// have run. The first exception that a chunk throws is thrown here, once the others have run. A call from inside
    /// a job, or while another thread's loop runs, runs its chunks on the calling thread alone.
    template <class Job>
    void forEach(std::size_t count, Job&& job) {
        using Called = std::remove_reference_t<Job>;
        run(
            count, [](void* called, std::size_t chunk) { (*static_cast<Called*>(called))(chunk); },
            const_cast<void*>(static_cast<const void*>(&job)));
    }

    /// The threads that help, besides the caller: none on a single core.
    unsigned helpers() const { return helpers_; }

    /// Wakes the helpers that sleep, for a loop that is to come soon: waking one takes the system about as long as a
    /// small loop runs, and they then wait awake for it (`awake`). Does nothing while a loop runs.
    void wake();

private:
    using Call = void (*)(void* job, std::size_t chunk);

    Workers();
    void run(std::size_t count, Call call, void* job);
    void start();
    void serve(std::uint32_t round);
    /// Returns once the round is past `round`: at first awake, then asleep.
    void awaitRound(std::uint32_t round);
    /// Takes chunks of the loop in hand until none is left.
    void work();
    void runChunk(std::size_t chunk);
    /// Waits until every chunk has run.
    void awaitChunks();

    /// How long a helper waits awake for the next loop before it sleeps.
    static constexpr std::chrono::microseconds awake{100};
    static constexpr std::uint64_t chunkBits = 32;
    static constexpr std::uint64_t chunkMask = (std::uint64_t{1} << chunkBits) - 1;

    const unsigned helpers_;
    std::mutex running_;  ///< Held by the thread whose loop the helpers serve.
    Call call_ = nullptr;
    void* job_ = nullptr;
    /// The loop's count of chunks above, and the next chunk to hand out below: one word, so that a helper that comes
    /// late to a loop takes a chunk of the loop that is running or none.
    std::atomic<std::uint64_t> ticket_{0};
    std::atomic<std::uint32_t> round_{0};     ///< Rises with every loop, and wakes the helpers.
    std::atomic<std::uint32_t> left_{0};      ///< Chunks not yet run.
    std::atomic<std::uint32_t> sleeping_{0};  ///< Helpers that wait asleep for the next round.
    std::atomic<bool> stopping_{false};
    std::mutex failureLock_;
    std::exception_ptr failure_;
    std::vector<std::thread> threads_;
};

}  // namespace engine
