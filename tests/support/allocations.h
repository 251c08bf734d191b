#pragma once

#include <cstddef>

namespace test {

/// How often this thread has asked for memory: from `operator new`, or for an object.
std::size_t allocationCount();

}  // namespace test
