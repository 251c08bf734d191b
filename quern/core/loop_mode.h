#pragma once

#include <cstdint>

namespace quern {

/// How a timed animation goes on at its end.
enum class loopMode : std::uint8_t {
    none = 0,      ///< Runs once and stops.
    loop = 1,      ///< Starts again from the beginning.
    reverse = 2,   ///< Runs from the end toward the beginning.
    pingPong = 3,  ///< Turns round at each end.
};

}  // namespace quern
