#pragma once

#include "engine/math/color.h"
#include "quern/core/mathr.h"

namespace quern {

/// A colour as the framework stores it: each channel rounded down, where the engine's own conversion takes the nearest.
constexpr engine::Color32 truncatedColor(engine::Color c) {
    return {mathr::percentToByte(c.r), mathr::percentToByte(c.g), mathr::percentToByte(c.b), mathr::percentToByte(c.a)};
}

}  // namespace quern
