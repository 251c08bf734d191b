#pragma once

/// Memory that is new to the process is slow to touch, and loading a screen goes through many large buffers.
namespace engine::heap {

/// Makes all threads share one heap, in which what a decoded picture leaves free serves the next picture or the
/// driver's copy. Call it before any thread starts. The start program calls it first, so it uses the C library alone.
void reuseLargeBuffers();
/// Gives the system back what is free.
void trim();

}  // namespace engine::heap
