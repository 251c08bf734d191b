#pragma once

#include <cstddef>

namespace engine::detail {

/// Memory for an object. Objects of about one size are cut from shared runs, one after another, so that a walk over
/// many of one class, made one after another, reads memory that lies close together.
void* allocateObject(std::size_t bytes, std::size_t alignment);
/// False where a sanitizer watches the heap: there each object has a block of its own.
bool objectsShareRuns();
/// How many places this thread has taken from the shared runs. The heap counts the rest itself.
std::size_t placesTaken();
/// Gives back what `allocateObject` gave for the same size and alignment.
void freeObject(void* memory, std::size_t bytes, std::size_t alignment) noexcept;

}  // namespace engine::detail
