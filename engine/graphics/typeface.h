#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/image.h"

namespace engine {

/// The outlines of one font file. Lengths are in ems.
class Typeface {
public:
    /// A character drawn at one size: white, with its coverage as alpha.
    struct Bitmap {
        Image image;
        int left = 0;    ///< Pixels from the pen to the picture's left edge.
        int bottom = 0;  ///< Pixels from the baseline up to its bottom edge.
    };

    /// Throws when the file is no scalable font.
    explicit Typeface(std::vector<std::uint8_t> file);
    ~Typeface();

    /// How far the pen moves after a character.
    float advance(char32_t character) const;
    /// The height of a capital letter.
    float capHeight() const;
    /// Draws a character with an em of this many pixels.
    Bitmap rasterize(char32_t character, int pixelsPerEm) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

}  // namespace engine
