#pragma once

#include "quern/render/sprite_quad.h"

namespace quern {

/// A quad that is tiled with its texture at the texture's natural size. The texture must be one that repeats.
class repeatingUVQuad : public spriteQuadEdit {
public:
    static void describe(engine::TypeBuilder<repeatingUVQuad>& type);

    /// Repeats for each natural size.
    Vector2 uvScale() const { return _uvScale; }
    void setUvScale(Vector2 scale);
    /// Scrolls the picture, in whole textures.
    Vector2 uvOffset() const { return _uvOffset; }
    void setUvOffset(Vector2 offset);

    /// Measures the texture and tiles; call it after changing the texture.
    virtual void initializeUVs();
    /// Tiles for the present size, with the texture pinned at the quad's anchor.
    virtual void updateUVs();

    xmlNode toXml() const override;
    void fromXml(const xmlNode& node) override;

    void onFirstFrame() override { initializeUVs(); }

    bool UvsSetWidth = false;  ///< The quad takes the texture's natural width, or height.
    bool UvsSetHeight = false;
    bool IgnoreX = false;  ///< The texture is stretched on that axis.
    bool IgnoreY = false;
    bool LoopUVs = false;             ///< Keeps the offset within one texture.
    bool UseCustomPixelRect = false;  ///< The natural size is that of `PixelRect`.
    Rect PixelRect;

private:
    Vector2 _uvScale{1, 1};
    Vector2 _uvOffset;
    Rect _uvPadding;  ///< The shares of the texture that are left out: left, bottom, right and top.
    Vector2 _textureToWorld;
    Vector2 _unitsToUvs;
};

}  // namespace quern
