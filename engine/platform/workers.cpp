#include "engine/platform/workers.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <system_error>

namespace engine {
namespace {

/// Set on a thread while it runs chunks, where another loop runs on that thread alone.
thread_local bool insideLoop = false;

/// Tells the processor that this thread waits, so that it spares the core's other thread.
void relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

unsigned helpersFor(unsigned cores) {
    return std::min(Workers::mostHelpers, std::max(cores, 1u) - 1);
}

}  // namespace

Workers& Workers::instance() {
    static Workers workers;
    return workers;
}

Workers::Workers() : helpers_(helpersFor(std::thread::hardware_concurrency())) {}

Workers::~Workers() {
    stopping_.store(true, std::memory_order_release);
    round_.fetch_add(1, std::memory_order_seq_cst);
    round_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Workers::run(std::size_t count, Call call, void* job) {
    std::unique_lock lock(running_, std::defer_lock);
    if (helpers_ == 0 || count < 2 || count > chunkMask || insideLoop || !lock.try_lock()) {
        std::exception_ptr failure;
        for (std::size_t chunk = 0; chunk < count; ++chunk) {
            try {
                call(job, chunk);
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
        if (failure) std::rethrow_exception(failure);
        return;
    }

    if (threads_.empty()) start();
    call_ = call;
    job_ = job;
    left_.store(static_cast<std::uint32_t>(count), std::memory_order_relaxed);
    ticket_.store(std::uint64_t{count} << chunkBits, std::memory_order_release);
    // Helpers that still wait awake see the new round by themselves. Waking one that sleeps takes the system long
    // enough to matter to a small loop, so this thread wakes one, and that one the others.
    round_.fetch_add(1, std::memory_order_seq_cst);
    if (sleeping_.load(std::memory_order_seq_cst) != 0) round_.notify_one();

    insideLoop = true;
    work();
    insideLoop = false;
    awaitChunks();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Workers::wake() {
    std::unique_lock lock(running_, std::defer_lock);
    if (helpers_ == 0 || insideLoop || !lock.try_lock()) return;
    if (threads_.empty()) start();
    // The last loop has handed out all its chunks, so that the helpers find none in this round, and go on to wait
    // awake for the next.
    round_.fetch_add(1, std::memory_order_seq_cst);
    if (sleeping_.load(std::memory_order_seq_cst) != 0) round_.notify_one();
}

void Workers::start() {
    const std::uint32_t round = round_.load(std::memory_order_relaxed);
    try {
        for (unsigned i = 0; i < helpers_; ++i) threads_.emplace_back([this, round] { serve(round); });
    } catch (const std::system_error&) {
        // Those that started help; the caller runs whatever they leave.
    }
}

void Workers::serve(std::uint32_t round) {
    pthread_setname_np(pthread_self(), "workers");  // For those who profile or count the threads.
    insideLoop = true;
    for (;;) {
        awaitRound(round);
        round = round_.load(std::memory_order_acquire);
        if (stopping_.load(std::memory_order_acquire)) return;
        work();
    }
}

void Workers::awaitRound(std::uint32_t round) {
    // A frame's loops mostly come within a short while of each other: the next is met awake.
    const auto until = std::chrono::steady_clock::now() + awake;
    while (round_.load(std::memory_order_acquire) == round) {
        if (std::chrono::steady_clock::now() >= until) {
            // Counted before the last look, so that a loop that starts meanwhile either sees it or is seen by it.
            sleeping_.fetch_add(1, std::memory_order_seq_cst);
            round_.wait(round, std::memory_order_seq_cst);
            sleeping_.fetch_sub(1, std::memory_order_seq_cst);
            if (sleeping_.load(std::memory_order_seq_cst) != 0) round_.notify_all();
            return;
        }
        for (int i = 0; i < 16; ++i) relax();
    }
}

void Workers::work() {
    std::uint64_t ticket = ticket_.load(std::memory_order_acquire);
    while ((ticket & chunkMask) < ticket >> chunkBits) {
        if (ticket_.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acquire)) {
            runChunk(ticket & chunkMask);
            ticket = ticket_.load(std::memory_order_acquire);
        }
    }
}

void Workers::runChunk(std::size_t chunk) {
    try {
        call_(job_, chunk);
    } catch (...) {
        const std::scoped_lock lock(failureLock_);
        if (!failure_) failure_ = std::current_exception();
    }
    if (left_.fetch_sub(1, std::memory_order_acq_rel) == 1) left_.notify_one();
}

void Workers::awaitChunks() {
    // The last chunks are running on other threads, and mostly end within microseconds: sooner than a sleeping
    // thread wakes.
    constexpr auto spinning = std::chrono::microseconds(10);
    const auto until = std::chrono::steady_clock::now() + spinning;
    while (left_.load(std::memory_order_acquire) != 0 && std::chrono::steady_clock::now() < until) {
        for (int i = 0; i < 16; ++i) relax();
    }
    for (std::uint32_t left = left_.load(std::memory_order_acquire); left != 0;
         left = left_.load(std::memory_order_acquire))
        left_.wait(left, std::memory_order_acquire);
}

}  // namespace engine
