#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/math/rect.h"

namespace engine {

class Typeface;

/// A TrueType resource. Its characters are drawn on demand, at the sizes at which they appear on screen.
class Font : public Asset {
public:
    /// A character's picture.
    struct Glyph {
        Texture* page = nullptr;  ///< Null for a blank.
        Rect area;                ///< In ems from the pen, which is on the baseline.
        Rect uv;
    };

    static void describe(TypeBuilder<Font>& type);

    /// Throws when the file is no font. `boldPath` is the resource that holds its bold form.
    Font(std::vector<std::uint8_t> file, std::string boldPath);
    /// One that draws nothing, in place of a file that cannot be read.
    Font();
    ~Font() override;

    /// "fonts/andika".
    static Font& standard();

    /// The font at its own path with "_bold" added, or else itself.
    Font& bold();
    /// A shared material that suits text of this font.
    const Handle<Material>& material();

    /// How far the pen moves after a character, in ems.
    float advance(char32_t character) const;
    /// The height of a capital letter, in ems.
    float capHeight() const;
    /// A picture of the character that is sharp where an em covers this many pixels.
    const Glyph& glyph(char32_t character, float pixelsPerEm);

private:
    Glyph makeGlyph(char32_t character, int pixelsPerEm);
    /// Finds room on the newest page, or begins another.
    PixelRect reserve(int width, int height);

    std::unique_ptr<Typeface> typeface_;
    std::string boldPath_;
    Handle<Font> bold_;
    Handle<Material> material_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
    std::vector<std::unique_ptr<Texture>> pages_;
    PixelRect shelf_;  ///< The used part of the row being filled.
};

}  // namespace engine
