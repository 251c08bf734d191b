#pragma once

#include <cstddef>

/// Memory that is new to the process is slow to touch, and loading a screen goes through many large buffers.
namespace engine::heap {

/// Makes all threads share one heap, in which what a decoded picture leaves free serves the next picture or the
/// driver's copy. Call it before any thread starts. The start program calls it first, so it uses the C library alone.
void reuseLargeBuffers();
/// Gives the system back what is free.
void trim();

/// Touches this much of the heap when made and leaves it free when it goes, so that the large buffers asked for next
/// find their pages in place instead of waiting for the system to give each one. Made on a thread with time to spare,
/// for buffers that another thread needs soon.
class Reserve {
public:
    explicit Reserve(std::size_t bytes);
    ~Reserve();
    Reserve(const Reserve&) = delete;
    Reserve& operator=(const Reserve&) = delete;

private:
    void* block_;
};

}  // namespace engine::heap
