#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Characters within UTF-8 text. Positions are byte offsets, and nothing here depends on the locale.
namespace quern::utf8 {

/// What a byte that is not part of a valid sequence reads as.
inline constexpr char32_t replacement = 0xFFFD;

/// A decoded character and the number of bytes it takes.
struct character {
    char32_t code;
    int size;
};

/// The character that starts at `index`, which must lie inside the text.
character at(std::string_view text, std::size_t index);

/// The character that ends just before `index`, which must be above 0.
character before(std::string_view text, std::size_t index);

/// Appends one character.
void append(std::string& text, char32_t code);

/// The number of characters.
int length(std::string_view text);

/// Whether the character is white space, in any script.
bool isWhiteSpace(char32_t code);

/// Whether the character is a control code.
bool isControl(char32_t code);

/// The other case of a Latin, Greek or Cyrillic letter; other characters come back unchanged.
char32_t toLower(char32_t code);
char32_t toUpper(char32_t code);

/// The text with every letter in one case.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// The text without the white space at its ends.
std::string_view trim(std::string_view text);

/// Turns the bytes of a text file into UTF-8, following a byte-order mark of UTF-8, UTF-16 or UTF-32 if there is one.
std::string fromFileBytes(std::string_view bytes);

}  // namespace quern::utf8
