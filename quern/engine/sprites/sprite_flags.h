#pragma once

#include "quern/core/enum_extensions.h"
#include "quern/geometry/aabb2.h"

namespace engine {
struct DataNode;
}

namespace quern {

/// How a sprite quad is placed and what its mesh holds.
enum class spriteFlags {
    none = 0,
    anchorImageCenter = 1,  ///< The frame's own offsets place the quad.
    anchorTop = 2,
    anchorLeft = 4,
    anchorCenter = 8,
    anchorRight = 16,
    anchorBottom = 32,
    fixedSize = 64,          ///< The frame no longer sets the size.
    clockwiseWinding = 128,  ///< A sprite without it is mirrored.
    assignUVs = 256,
    assignColors = 512,
    castShadows = 1024,
    receiveShadows = 2048,
    useScissors = 4096,
    anchorBottomLeft = anchorBottom | anchorLeft,
    anchorBottomRight = anchorBottom | anchorRight,
    anchorTopLeft = anchorTop | anchorLeft,
    anchorTopRight = anchorTop | anchorRight,
    defaultFlags = anchorImageCenter | clockwiseWinding | assignUVs | assignColors,
};

template <>
inline constexpr bool isFlagEnum<spriteFlags> = true;

enumTable enumNames(spriteFlags);
/// In scene files: a name, a number or a list of them.
void readValue(const engine::DataNode& node, spriteFlags& flags);

/// Whether every bit of `wanted` is set.
constexpr bool hasFlags(spriteFlags flags, spriteFlags wanted) {
    return (flags & wanted) == wanted;
}

namespace spriteUtils {

/// The box of that size which the anchor bits put around the origin; empty with `anchorImageCenter`.
aabb2 getAnchorOffset(spriteFlags flags, Vector2 size);
/// The same, cut to fractions of itself.
aabb2 getAnchorOffset(spriteFlags flags, Vector2 size, const Rect& scissor);

}  // namespace spriteUtils
}  // namespace quern
