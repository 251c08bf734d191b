/*
 * Measures and draws the characters of one font through FreeType. The constructor opens the font
 * from bytes kept in memory. Measuring then works in the font's own units and is turned into ems,
 * while `rasterize` sets a pixel size on the same face and copies the drawn glyph out. Measuring
 * ignores that size, so the two can be called in any order.
 */
#include "engine/graphics/typeface.h"

#include <ft2build.h>

#include <stdexcept>
#include <unordered_map>
#include FT_FREETYPE_H

namespace engine {

struct Typeface::Face {
    std::vector<std::uint8_t> file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::unordered_map<char32_t, float> advances;
    float capHeight = 0;

    // Frees the face along with the library. This runs before `file` is destroyed, whose bytes
    // FreeType reads in place.
    ~Face() { FT_Done_FreeType(library); }

    /// The measures of a character in the font's own units; zero when its outline is damaged.
    FT_Glyph_Metrics measure(char32_t character) const {
        return FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0 ? face->glyph->metrics : FT_Glyph_Metrics{};
    }

    float toEms(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }
};

Typeface::Typeface(std::vector<std::uint8_t> file) : face_(std::make_unique<Face>()) {
    Face& own = *face_;
    own.file = std::move(file);
    if (FT_Init_FreeType(&own.library) != 0 ||
        FT_New_Memory_Face(own.library, own.file.data(), std::ssize(own.file), 0, &own.face) != 0 ||
        !FT_IS_SCALABLE(own.face)) {
        throw std::runtime_error("The file is not a scalable font");
    }
    // Must follow the check above, since only a scalable font has the units per em that `toEms`
    // divides by.
    own.capHeight = own.toEms(own.measure(U'H').horiBearingY);
}

Typeface::~Typeface() = default;

float Typeface::advance(char32_t character) const {
    const auto [entry, isNew] = face_->advances.try_emplace(character);
    if (isNew) entry->second = face_->toEms(face_->measure(character).horiAdvance);
    return entry->second;
}

float Typeface::capHeight() const {
    return face_->capHeight;
}

Typeface::Bitmap Typeface::rasterize(char32_t character, int pixelsPerEm) const {
    const FT_Face face = face_->face;
    // Embedded bitmaps are refused because the loop below reads one byte of coverage a pixel, and
    // they may pack several pixels into a byte.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }

    const FT_Bitmap& coverage = face->glyph->bitmap;
    Image image(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
    for (int y = 0; y < image.height; ++y) {
        // FreeType's rows run from the top down and ours from the bottom up: of 10 rows, y = 0
        // reads row 9. A row may be padded, so the step is `pitch` and not the width.
        const unsigned char* row = coverage.buffer + (image.height - 1 - y) * coverage.pitch;
        for (int x = 0; x < image.width; ++x) image.at(x, y) = Color32::white().withAlpha(row[x]);
    }
    // With its top 8 pixels above the baseline and 12 rows, a glyph gets -4: it hangs below the
    // line.
    const int bottom = face->glyph->bitmap_top - image.height;
    return {std::move(image), face->glyph->bitmap_left, bottom};
}

}  // namespace engine
