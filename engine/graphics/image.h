#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// The longest side that a picture may have.
inline constexpr int maxImageSide = 16384;

/// A rectangle of whole pixels, given by its bottom left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    /// The smallest rectangle around this one and another. Empty ones do not count.
    PixelRect united(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory: rows from the bottom up, straight alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Image() = default;
    /// Throws for a side that is negative or above maxImageSide.
    Image(int width, int height, Color32 fill = {});

    Color32& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    PixelRect area() const { return {0, 0, width, height}; }
    /// Whether a rectangle lies wholly inside.
    bool contains(const PixelRect& part) const;
    /// A copy of a part. Throws when it reaches outside.
    Image cropped(const PixelRect& part) const;
    /// Overwrites a part, row by row from the bottom. Throws when it reaches outside or the count is wrong.
    void paste(const PixelRect& part, std::span<const Color32> colors);
};

/// What the first bytes of a picture file tell.
struct ImageInfo {
    int width = 0;
    int height = 0;
    bool png = false;  ///< Otherwise a JPEG.
};

/// Reads the size of a PNG or JPEG file without decoding it.
std::optional<ImageInfo> readImageInfo(std::span<const std::uint8_t> file);
/// The same, if the file is also whole: a PNG's chunks all there, those that the picture needs with their checksums, up
/// to its end; a JPEG's segments all there, and its coded data up to its end marker. It still does not decode.
std::optional<ImageInfo> readWholeImageInfo(std::span<const std::uint8_t> file);
/// Decodes a PNG or JPEG file; none when it is neither, or damaged.
std::optional<Image> decodeImage(std::span<const std::uint8_t> file);
/// The same at half the width and height, rounded up. The whole picture is never in memory.
std::optional<Image> decodeImageAtHalfSize(std::span<const std::uint8_t> file);
/// The picture as a PNG file. Throws for an empty picture.
std::vector<std::uint8_t> encodePng(const Image& image);
/// The picture as a JPEG file, without its alpha. The quality runs from 1 to 100.
std::vector<std::uint8_t> encodeJpeg(const Image& image, int quality = 75);

}  // namespace engine
