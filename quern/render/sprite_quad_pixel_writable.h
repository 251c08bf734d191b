#pragma once

#include <memory>

#include "quern/core/grid2.h"
#include "quern/render/sprite_quad.h"

namespace quern {

/// A quad that shows pixels which the program writes.
class spriteQuadPixelWritable : public spriteQuad {
public:
    using pixelGrid = gridSquared2<engine::Color32>;

    /// Starts with clear pixels: the given grid, or one of `size` rounded up to powers of two. It shows `visibleSize`
    /// of them, from the bottom left.
    void SetWriteAreaSize(point2 size, point2 visibleSize, std::shared_ptr<pixelGrid> preAllocated = nullptr);
    /// Shows what was written into `Pixels`.
    void PushChangesToTexture() { _texture->setPixels(Pixels->cells()); }

    /// Leaves out that fraction of the visible pixels on one side. Only the last clip holds.
    void SetClipLeft(float p);
    void SetClipRight(float p);
    void SetClipBottom(float p);
    void SetClipTop(float p);

    std::shared_ptr<pixelGrid> Pixels;

private:
    Handle<engine::Texture> _texture;
    Vector2 _maxUvs{1, 1};  ///< The far corner of the visible pixels.
};

}  // namespace quern
