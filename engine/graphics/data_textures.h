#pragma once

#include <array>
#include <vector>

#include "engine/graphics/texture.h"

namespace engine {

/// A block of colours. It only holds its data; nothing draws with it.
class Texture3D : public TextureBase {
public:
    Texture3D(int width, int height, int depth, TextureFormat format = TextureFormat::Rgba32, bool mipmaps = false);

    int depth() const { return depth_; }
    /// Row by row, then slice by slice.
    const std::vector<Color>& pixels() const { return pixels_; }
    /// Throws when the count is wrong.
    void setPixels(std::vector<Color> pixels);

private:
    int depth_;
    std::vector<Color> pixels_;
};

enum class CubeFace { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };

/// Six square pictures. It only holds its data; nothing draws with it.
class Cubemap : public TextureBase {
public:
    explicit Cubemap(int faceSize, TextureFormat format = TextureFormat::Rgba32, bool mipmaps = false);

    const std::vector<Color>& pixels(CubeFace face) const { return faces_[static_cast<int>(face)]; }
    /// Throws when the count is wrong.
    void setPixels(CubeFace face, std::vector<Color> pixels);

private:
    std::array<std::vector<Color>, 6> faces_;
};

}  // namespace engine
