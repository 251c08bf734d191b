#pragma once

#include <cstdint>

#include "quern/core/enum_extensions.h"

namespace quern {

/// How a timed animation goes on at its end.
enum class loopMode : std::uint8_t {
    none = 0,      ///< Runs once and stops.
    loop = 1,      ///< Starts again from the beginning.
    reverse = 2,   ///< Runs from the end toward the beginning.
    pingPong = 3,  ///< Turns round at each end.
};

inline enumTable enumNames(loopMode) {
    using enum loopMode;
    static constexpr enumMember members[] = {
        {"none", none}, {"loop", loop}, {"reverse", reverse}, {"pingPong", pingPong}};
    return members;
}

}  // namespace quern
