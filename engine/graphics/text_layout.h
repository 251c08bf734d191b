#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

class Font;

/// The point of the text that sits on its object.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// How the lines of a text line up with each other.
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

/// A text set in lines. All lengths are in ems, from the anchor.
struct TextLayout {
    struct Style {
        TextAnchor anchor = TextAnchor::MiddleCenter;
        std::optional<TextAlignment> alignment;  ///< The anchor's side when not given.
        float lineSpacing = 1;
        float wrapWidth = 0;
        bool bold = false;

        bool operator==(const Style&) const = default;
    };

    struct Letter {
        char32_t character;
        bool bold = false;
        std::optional<Color32> color;  ///< Set inside a colour tag.
        Vector2 pen;
    };

    /// Sets UTF-8 text with `<b>` and `<color=...>` tags. Any other tag shows as it is written.
    static TextLayout of(std::string_view text, Font& font, const Style& style);

    std::vector<Letter> letters;
    Rect area;
};

}  // namespace engine
