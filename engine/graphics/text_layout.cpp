/*
 * Turns tagged UTF-8 text into positioned letters, measured in ems from the anchor. `readLetters`
 * consumes the tags and gives each remaining character its weight and colour; `setLine` then
 * measures one line at a time and writes each `pen.x` relative to that line's start.
 * `TextLayout::of` needs every line's width before it can size the block and place it around the
 * anchor, so only afterwards does it shift the letters to their final places.
 */
#include "engine/graphics/text_layout.h"

#include <algorithm>
#include <bit>
#include <span>

#include "engine/graphics/font.h"

namespace engine {
namespace {

using Letter = TextLayout::Letter;

constexpr float lineHeight = 1.25f;
constexpr char32_t replacementCharacter = 0xfffd;

constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"white", Color::white()}, {"black", Color::black()}, {"gray", Color::gray()},     {"red", Color::red()},
    {"green", Color::green()}, {"blue", Color::blue()},   {"yellow", Color::yellow()},
};

/// Takes the first character off a UTF-8 text.
char32_t takeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    // The leading ones of the first byte give the sequence's length: none for ASCII, 2 for 0xc3, 3
    // for 0xe2. Exactly one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(first);
    text.remove_prefix(1);
    if (length == 0) return first;
    if (length == 1 || length > 4) return replacementCharacter;

    // Keeps the lead byte's payload, to which each further byte adds six bits: 0xc3 0xa9 gives 3,
    // then 3 << 6 | 0x29 = 0xe9.
    char32_t character = first & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, so it is read next as a character
        // of its own.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return replacementCharacter;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

/// Reads a colour's name, or its digits the way a scene file does.
std::optional<Color32> parseColor(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    for (const auto& [name, color] : namedColors) {
        if (name == text) return color;
    }

    static const std::string origin = "text";
    try {
        Color32 color;
        readValue(DataNode{.kind = DataNode::Kind::Text, .text = std::string(text), .file = &origin}, color);
        return color;
    } catch (const DataError&) {
        // No colour makes `apply` refuse the tag, so it stays in the text as ordinary letters.
        return std::nullopt;
    }
}

/// The tags that are open at a point of the text.
struct Markup {
    int boldDepth = 0;
    std::vector<Color32> colors;

    /// Takes a known tag off the start of the text.
    bool takeTag(std::string_view& text) {
        const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool apply(std::string_view tag) {
        constexpr std::string_view colorTag = "color=";
        if (tag == "b") {
            ++boldDepth;
        } else if (tag == "/b") {
            // Stops at zero, so that a stray closing tag does not cancel a later opening one.
            boldDepth = std::max(boldDepth - 1, 0);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else {
            const auto color = tag.starts_with(colorTag) ? parseColor(tag.substr(colorTag.size())) : std::nullopt;
            if (!color) return false;
            colors.push_back(*color);
        }
        return true;
    }
};

std::vector<Letter> readLetters(std::string_view text, bool bold) {
    std::vector<Letter> letters;
    Markup markup;
    while (!text.empty()) {
        if (markup.takeTag(text)) continue;

        Letter letter{takeCharacter(text), bold || markup.boldDepth > 0};
        if (letter.character == U'\t') letter.character = U' ';
        if (!markup.colors.empty()) letter.color = markup.colors.back();
        // Drops other control characters, so a "\r\n" leaves a single line break.
        if (letter.character >= U' ' || letter.character == U'\n') letters.push_back(letter);
    }
    return letters;
}

struct Line {
    std::size_t end = 0;  ///< The index of the break that ends it, or the number of letters.
    float width = 0;
};

/// Sets letters side by side from `begin`, up to a line break or the last space that keeps within the width.
Line setLine(std::vector<Letter>& letters, std::size_t begin, Font& font, float wrapWidth) {
    Line line{begin};
    std::optional<Line> atLastSpace;
    for (; line.end < letters.size() && letters[line.end].character != U'\n'; ++line.end) {
        Letter& letter = letters[line.end];
        // Saved before the space is added, so the line ends at the space's index and its width
        // leaves the space out.
        if (letter.character == U' ') atLastSpace = line;
        letter.pen.x = line.width;
        line.width += (letter.bold ? font.bold() : font).advance(letter.character);
        // With a wrap width of 5 and advances of 1, "aaa bbb" passes the limit at the second b and
        // returns end 3, width 3. The next call starts at 4 and overwrites the pens set beyond the
        // break. A word with no space before it runs past the width.
        if (wrapWidth > 0 && line.width > wrapWidth && atLastSpace) return *atLastSpace;
    }
    return line;
}

}  // namespace

TextLayout TextLayout::of(std::string_view text, Font& font, const Style& style) {
    std::vector<Letter> letters = readLetters(text, style.bold);
    if (letters.empty()) return {};

    std::vector<Line> lines;
    // Starting at `letters.size()` is allowed, so a text that ends in a line break gets a last,
    // empty line.
    for (std::size_t begin = 0; begin <= letters.size(); begin = lines.back().end + 1) {
        lines.push_back(setLine(letters, begin, font, style.wrapWidth));
    }

    const int column = static_cast<int>(style.anchor) % 3;
    const int row = static_cast<int>(style.anchor) / 3;
    const float alignment = (style.alignment ? static_cast<int>(*style.alignment) : column) / 2.0f;
    const float step = lineHeight * style.lineSpacing;
    const Vector2 size{std::ranges::max(lines, {}, &Line::width).width, lineHeight + step * (lines.size() - 1)};
    // The area's corner lies left of and below the anchor by a share of the size: an upper anchor
    // gives -1 of the height, a middle one -0.5, a lower one 0.
    TextLayout layout{{}, Rect(scale(size, {-column / 2.0f, row / 2.0f - 1}), size)};

    // Capitals and digits sit in the middle of their line, so that a centred number looks centred.
    float baseline = layout.area.yMax() - (lineHeight + font.capHeight()) / 2;
    std::size_t next = 0;
    for (const Line& line : lines) {
        const Vector2 start{layout.area.x + (size.x - line.width) * alignment, baseline};
        for (; next < line.end; ++next) layout.letters.emplace_back(letters[next]).pen += start;
        // Steps over the space or line break that ended the line, which therefore never reaches
        // the layout.
        ++next;
        baseline -= step;
    }
    return layout;
}

}  // namespace engine
