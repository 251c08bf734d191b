/*
 * Creates the colour stores of block and cube textures at full size, all clear, and lets them be
 * replaced only as a whole, so their counts always fit the dimensions.
 */
#include "engine/graphics/data_textures.h"

#include <fmt/format.h>

namespace engine {
namespace {

void replacePixels(std::vector<Color>& pixels, std::vector<Color> replacement) {
    // Checked before the move, so a wrong count leaves the old pixels as they were. A 2 by 2 by 2
    // block takes exactly 8.
    if (replacement.size() != pixels.size()) {
        throw std::invalid_argument(fmt::format("{} colours do not fill {} pixels", replacement.size(), pixels.size()));
    }
    pixels = std::move(replacement);
}

}  // namespace

Texture3D::Texture3D(int width, int height, int depth, TextureFormat format, bool mipmaps)
    : TextureBase(width, height, format, mipmaps), depth_(depth) {
    if (depth < 1 || depth > maxImageSide)
        throw std::invalid_argument(fmt::format("A texture cannot be {} deep", depth));
    // The cast comes first so that the whole product is computed as std::size_t and not as int.
    pixels_.assign(static_cast<std::size_t>(width) * height * depth, Color::clear());
}

void Texture3D::setPixels(std::vector<Color> pixels) {
    replacePixels(pixels_, std::move(pixels));
}

Cubemap::Cubemap(int faceSize, TextureFormat format, bool mipmaps) : TextureBase(faceSize, faceSize, format, mipmaps) {
    faces_.fill(std::vector(static_cast<std::size_t>(faceSize) * faceSize, Color::clear()));
}

void Cubemap::setPixels(CubeFace face, std::vector<Color> pixels) {
    replacePixels(faces_[static_cast<int>(face)], std::move(pixels));
}

}  // namespace engine
