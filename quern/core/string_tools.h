#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "quern/core/enum_extensions.h"
#include "quern/core/number_text.h"

namespace quern {

/// Which end of a found word a search reports.
enum class wordPosition { start = 0, end = 1 };

/// Helpers for hand-written scanners. Text is UTF-8, an index is a byte offset, and a builder is a std::string.
namespace stringTools {

/// Whether the character is white space. A lone byte of a longer character never is.
bool isWhiteSpaceOrNewLine(char32_t c);
bool isWhiteSpaceOrNewLine(char c);

/// Whether the character is neither a space nor a control code. A byte of a longer character counts as printable.
bool isPrintAndNotWhite(char32_t c);
bool isPrintAndNotWhite(char c);

/// The value of a decimal digit, or -1.
constexpr int toDigit(char32_t c) {
    return c >= '0' && c <= '9' ? static_cast<int>(c - '0') : -1;
}

/// The digit for 0..9, or a space.
constexpr char toChar(int digit) {
    return digit >= 0 && digit <= 9 ? static_cast<char>('0' + digit) : ' ';
}

/// The character at `index`, or `defaultChar` outside the text.
char32_t tryGet(std::string_view str, int index, char32_t defaultChar);

/// Whether the text starts with "1", or with "true" in any case.
bool isBoolTrue(std::string_view str);

/// Equality that ignores case. A missing text equals nothing, not even another one.
bool equalsAnyCase(char32_t a, char32_t b);
bool equalsAnyCase(std::optional<std::string_view> str, std::optional<std::string_view> other);

/// Searches that ignore case; an empty search always matches.
bool startsWithAnyCase(std::string_view str, std::string_view search);
bool endsWithAnyCase(std::string_view str, std::string_view search);
bool containsAnyCase(std::string_view str, std::string_view search);

/// Dictionary order, as -1, 0 or 1: signs, digits, then letters; accents and then case only break ties.
int compareAlphabetical(std::string_view a, std::string_view b);

/// Whether, and how often, a character occurs.
bool contains(std::string_view str, char32_t c);
int countInstances(std::string_view str, char32_t character);

/// Whether `word` stands at `i`, exactly.
bool compareAt(std::string_view str, int i, std::string_view word);

/// Exact too, despite its name: stored effect type names are resolved with it.
bool compareAtAnyCase(std::string_view str, int i, std::string_view word);

/// Whether `word` stands at `i` in any case; if so `i` moves past it.
bool matchInStringAnyCase(std::string_view str, int& i, std::string_view word);

/// Whether a line break starts at `index`, which then moves onto the break's last character.
bool isNewlineAtIndex(std::string_view str, int& index);

/// Whether the text holds nothing but white space.
bool isCompleteWhiteSpace(std::string_view str);

/// The first run of characters out of `allowedChars`, returned or appended.
std::string filterSingleSequence(std::string_view str, std::string_view allowedChars);
void filterSingleSequence(std::string& builder, std::string_view str, std::string_view allowedChars);

/// The text with each character out of `chars` replaced by `with`, returned or appended.
std::string replace(std::string_view str, std::string_view chars, char32_t with);
void replace(std::string& builder, std::string_view str, std::string_view chars, char32_t with);

/// The text without characters out of `trimCharacters` at its ends.
std::string toStringTrimmed(std::string_view builder, std::string_view trimCharacters);

/// Whether the builder holds exactly `str`; never for an empty `str`.
bool equalsString(std::string_view builder, std::string_view str);

/// The text form of a text, a number, an enumeration member or an object with `ToString`.
template <class T>
std::string textOf(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return numberText::toString(value);
    } else if constexpr (std::is_enum_v<T>) {
        return enumExtensions::toString(value);
    } else {
        return value.ToString();
    }
}

/// The texts of a list's elements with `separator` between them.
template <class List>
std::string toString(const List& list, char separator) {
    std::string joined;
    for (const auto& element : list) {
        joined += textOf(element) + separator;
    }
    return joined.substr(0, joined.size() - 1);
}

/// Finds `search` from `index` on, or -1. Forwards it reports the match's start or the index behind it.
/// Backwards (a negative direction) the match's start is the `end`, and the `start` lies one word length before it.
int findInString(std::string_view text, std::string_view search, int index, int direction, wordPosition resultPosition);

/// Reads an integer at `i`, rounding a fraction after "." or ","; false when no number stands there.
bool parseInt(std::string_view text, int& i, int& value);
bool parseInt(std::string_view text, int& i, int end, int& value);

/// Appends a duration such as "1h 5m 30s", leaving out parts that are zero. Formats are `numberText::format` patterns.
void formatTimeSpan(std::string& str, double seconds, std::string_view secondsFormat, std::string_view secondsPost,
                    std::string_view minutesFormat, std::string_view minutesPost, std::string_view hoursFormat,
                    std::string_view hoursPost, char separator);

}  // namespace stringTools
}  // namespace quern
