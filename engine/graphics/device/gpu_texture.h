#pragma once

#include "engine/graphics/device/context.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sampling.h"

namespace engine::device {

/// Whether the colours of a picture are as its file holds them, or multiplied by their alpha, as the device keeps them.
enum class Alpha { Straight, Premultiplied };

/// A picture on the drawing device. It is stored with premultiplied alpha, so that filtering gives no dark fringes.
class GpuTexture {
public:
    /// Whether it holds a picture.
    bool exists() const { return static_cast<bool>(object_); }
    unsigned name() const { return object_.name(); }
    int width() const { return width_; }
    int height() const { return height_; }
    int levels() const { return levels_; }
    /// Changes whenever the picture moves to new storage.
    int allocation() const { return allocation_; }

    /// Makes room for a picture, whose pixels are undefined until they are drawn.
    void allocate(int width, int height, int levels = 1);
    /// Replaces the picture. Each level after the first is half the size of the one before.
    void upload(Image image, int levels = 1, Alpha alpha = Alpha::Straight);
    /// Gives a picture of one level the others, made from the first as `upload` makes them, in new storage.
    void addLevels(int levels);
    /// Rewrites a part of the first level from the same part of `image`.
    void update(const Image& image, const PixelRect& part);
    void setSampling(FilterMode filter, TextureWrap wrap);

private:
    GlObject object_{GlObject::Kind::Texture};
    int width_ = 0;
    int height_ = 0;
    int levels_ = 0;
    int allocation_ = 0;
    std::optional<std::pair<FilterMode, TextureWrap>> sampling_;
};

/// Lets a texture be drawn into and read back.
class Framebuffer {
public:
    /// The framebuffer around `texture`, with a depth buffer.
    unsigned attach(const GpuTexture& texture);
    /// The pixels as they are stored, premultiplied. They are transparent if the context has been lost.
    Image read(int width, int height) const;

private:
    GlObject object_{GlObject::Kind::Framebuffer};
    GlObject depth_{GlObject::Kind::Renderbuffer};
    int attachedAllocation_ = 0;
};

/// Multiplies straight colours by their alpha, as `upload` does; a large picture is shared out among the workers.
void premultiply(std::span<Color32> pixels);
/// Turns premultiplied pixels into straight ones.
void unpremultiply(Image& image);

}  // namespace engine::device
