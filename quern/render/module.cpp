/*
 * Makes the atlas, quad and sprite types known to the type registry and gives them the names by
 * which they can also be found.
 */
#include "quern/render/module.h"

#include "engine/graphics/sprite_animator.h"
#include "quern/engine/sprites/sprite_atlas_asset.h"
#include "quern/engine/sprites/sprite_camera_setting.h"
#include "quern/render/sprite_animated_edit.h"
#include "quern/render/sprite_animator.h"
#include "quern/render/sprite_edit.h"
#include "quern/render/sprite_quad_pixel_writable.h"

namespace quern {

void registerSprites(engine::TypeRegistry& types) {
    // These two get no alias here, unlike the eight types after them.
    types.add<spriteAtlasAsset, spriteCameraSettingComponent>();
    types.add<spriteQuad, spriteQuadEdit, spriteQuadPixelWritable>();
    types.add<sprite, spriteEdit, spriteAnimated, spriteAnimatedEdit, spriteAnimator>();

    // Each alias ties a full dotted name to a type added above, so a new sprite type that needs
    // such a name takes an entry in both lists.
    types.alias<spriteQuad>("Quern.Sprites.SpriteQuad")
        .alias<spriteQuadEdit>("Quern.Sprites.SpriteQuadEdit")
        .alias<spriteQuadPixelWritable>("Quern.Sprites.SpriteQuadPixelWritable")
        .alias<sprite>("Quern.Sprites.Sprite")
        .alias<spriteEdit>("Quern.Sprites.SpriteEdit")
        .alias<spriteAnimated>("Quern.Sprites.SpriteAnimated")
        .alias<spriteAnimatedEdit>("Quern.Sprites.SpriteAnimatedEdit")
        .alias<spriteAnimator>("Quern.Sprites.SpriteAnimator");

    // Two of those end like classes of the engine, which keep the short names.
    types.alias<engine::Sprite>("Sprite").alias<engine::SpriteAnimator>("SpriteAnimator");
}

}  // namespace quern
