/*
 * Reads sprite flags from scene nodes and turns anchor bits into a box around the sprite's origin.
 * readValue joins the names in a node into one value, and getAnchorOffset tests the bits of such a
 * value to place the quad. The scissor form builds the plain box first and then cuts it. No state
 * is kept between calls.
 */
#include "quern/engine/sprites/sprite_flags.h"

#include "engine/scene/data_node.h"
#include "quern/geometry/vmath_cells.h"

namespace quern {

enumTable enumNames(spriteFlags) {
    using enum spriteFlags;
    static constexpr enumMember members[] = {
        {"none", none},
        {"anchorImageCenter", anchorImageCenter},
        {"anchorTop", anchorTop},
        {"anchorLeft", anchorLeft},
        {"anchorTopLeft", anchorTopLeft},
        {"anchorCenter", anchorCenter},
        {"anchorRight", anchorRight},
        {"anchorTopRight", anchorTopRight},
        {"anchorBottom", anchorBottom},
        {"anchorBottomLeft", anchorBottomLeft},
        {"anchorBottomRight", anchorBottomRight},
        {"fixedSize", fixedSize},
        {"clockwiseWinding", clockwiseWinding},
        {"assignUVs", assignUVs},
        {"assignColors", assignColors},
        {"defaultFlags", defaultFlags},
        {"castShadows", castShadows},
        {"receiveShadows", receiveShadows},
        {"useScissors", useScissors},
    };
    return members;
}

// Starts from none, so earlier flags are dropped and an empty list yields none. A single node is
// wrapped in a span of one, which lets the same loop serve both forms.
void readValue(const engine::DataNode& node, spriteFlags& flags) {
    flags = spriteFlags::none;
    for (const engine::DataNode& name : node.isList() ? std::span(node.items) : std::span(&node, 1)) {
        try {
            flags |= enumExtensions::parse<spriteFlags>(name.asText());
        } catch (const std::invalid_argument&) {
            name.fail("'" + name.text + "' is not a sprite flag");
        }
    }
}

aabb2 spriteUtils::getAnchorOffset(spriteFlags flags, Vector2 size) {
    if (hasFlags(flags, spriteFlags::anchorImageCenter)) return aabb2::zero;

    // Centred is the starting case, which is why anchorCenter is not tested. Left wins over right,
    // and top over bottom. With size (4, 2), anchorTopLeft gives min (0, -2) and max (4, 0), so
    // the box hangs below the origin.
    Vector2 min = size * -0.5f;
    if (hasFlags(flags, spriteFlags::anchorLeft)) {
        min.x = 0;
    } else if (hasFlags(flags, spriteFlags::anchorRight)) {
        min.x = -size.x;
    }
    if (hasFlags(flags, spriteFlags::anchorTop)) {
        min.y = -size.y;
    } else if (hasFlags(flags, spriteFlags::anchorBottom)) {
        min.y = 0;
    }
    return {min, min + size};
}

aabb2 spriteUtils::getAnchorOffset(spriteFlags flags, Vector2 size, const Rect& scissor) {
    const aabb2 box = getAnchorOffset(flags, size);
    return vmath::scissor(box.min, box.max, scissor);
}

}  // namespace quern
