#include "quern/core/string_tools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "quern/core/mathr.h"
#include "quern/core/utf8.h"

namespace quern::stringTools {
namespace {

constexpr double secondsPerMinute = 60;
constexpr double secondsPerHour = 3600;

int lengthOf(std::string_view text) {
    return static_cast<int>(text.size());
}

char32_t asCharacter(char byte) {
    return utf8::at({&byte, 1}, 0).code;
}

/// The letter under an accented small letter of Latin-1.
char32_t withoutAccent(char32_t letter) {
    constexpr std::u32string_view plainLetters = U"aaaaaaaceeeeiiiidnooooo÷ouuuuyþy";
    return letter >= U'à' && letter <= U'ÿ' ? plainLetters[letter - U'à'] : letter;
}

/// Three strings to compare in turn: the plain letters, their accents, and their cases with small letters first.
std::array<std::u32string, 3> sortKeys(std::string_view text) {
    constexpr char32_t afterSigns = 0x80;

    std::array<std::u32string, 3> keys;
    for (std::size_t i = 0; i < text.size(); i += utf8::at(text, i).size) {
        const char32_t code = utf8::at(text, i).code;
        const char32_t small = utf8::toLower(code);
        const bool isSign = small < afterSigns && toDigit(small) < 0 && (small < 'a' || small > 'z');
        keys[0] += isSign ? small : withoutAccent(small) + afterSigns;
        keys[1] += small;
        keys[2] += code == small ? U'0' : U'1';
    }
    return keys;
}

/// Reads the digits behind a decimal mark at `i`, and rounds `magnitude` by the first of them.
bool roundByFraction(std::string_view text, int& i, std::uint32_t& magnitude) {
    const int firstDecimal = toDigit(text[++i]);
    if (firstDecimal < 0) {
        return false;
    }

    magnitude += firstDecimal >= 5 ? 1 : 0;
    while (i < lengthOf(text) && toDigit(text[i]) >= 0) {
        ++i;
    }
    return true;
}

}  // namespace

bool isWhiteSpaceOrNewLine(char32_t c) {
    return utf8::isWhiteSpace(c);
}

bool isWhiteSpaceOrNewLine(char c) {
    return isWhiteSpaceOrNewLine(asCharacter(c));
}

bool isPrintAndNotWhite(char32_t c) {
    return c != ' ' && !utf8::isControl(c);
}

bool isPrintAndNotWhite(char c) {
    return isPrintAndNotWhite(asCharacter(c));
}

char32_t tryGet(std::string_view str, int index, char32_t defaultChar) {
    return index >= 0 && index < lengthOf(str) ? utf8::at(str, index).code : defaultChar;
}

bool isBoolTrue(std::string_view str) {
    return str.starts_with('1') || startsWithAnyCase(str, "true");
}

bool equalsAnyCase(char32_t a, char32_t b) {
    return utf8::toLower(a) == utf8::toLower(b);
}

bool equalsAnyCase(std::optional<std::string_view> str, std::optional<std::string_view> other) {
    int i = 0;
    return str && other && matchInStringAnyCase(*str, i, *other) && i == lengthOf(*str);
}

bool startsWithAnyCase(std::string_view str, std::string_view search) {
    int i = 0;
    return matchInStringAnyCase(str, i, search);
}

bool endsWithAnyCase(std::string_view str, std::string_view search) {
    return utf8::toLower(str).ends_with(utf8::toLower(search));
}

bool containsAnyCase(std::string_view str, std::string_view search) {
    return utf8::toLower(str).find(utf8::toLower(search)) != std::string::npos;
}

int compareAlphabetical(std::string_view a, std::string_view b) {
    return mathr::compare(sortKeys(a), sortKeys(b));
}

bool contains(std::string_view str, char32_t c) {
    return countInstances(str, c) > 0;
}

int countInstances(std::string_view str, char32_t character) {
    int count = 0;
    for (std::size_t i = 0; i < str.size();) {
        const auto [code, size] = utf8::at(str, i);
        count += code == character ? 1 : 0;
        i += size;
    }
    return count;
}

bool compareAt(std::string_view str, int i, std::string_view word) {
    return i <= lengthOf(str) && str.substr(i).starts_with(word);
}

bool compareAtAnyCase(std::string_view str, int i, std::string_view word) {
    return compareAt(str, i, word);
}

bool matchInStringAnyCase(std::string_view str, int& i, std::string_view word) {
    int next = i;
    for (std::size_t k = 0; k < word.size();) {
        if (next >= lengthOf(str)) {
            return false;
        }

        const utf8::character wanted = utf8::at(word, k);
        const utf8::character found = utf8::at(str, next);
        if (!equalsAnyCase(wanted.code, found.code)) {
            return false;
        }
        k += wanted.size;
        next += found.size;
    }

    i = next;
    return true;
}

bool isNewlineAtIndex(std::string_view str, int& index) {
    if (compareAt(str, index, "\r\n")) {
        ++index;
    }
    return str.at(index) == '\n' || str.at(index) == '\r';
}

bool isCompleteWhiteSpace(std::string_view str) {
    return utf8::trim(str).empty();
}

std::string filterSingleSequence(std::string_view str, std::string_view allowedChars) {
    std::string run;
    for (std::size_t i = 0; i < str.size();) {
        const auto [code, size] = utf8::at(str, i);
        if (contains(allowedChars, code)) {
            run += str.substr(i, size);
        } else if (!run.empty()) {
            break;
        }
        i += size;
    }
    return run;
}

void filterSingleSequence(std::string& builder, std::string_view str, std::string_view allowedChars) {
    builder += filterSingleSequence(str, allowedChars);
}

std::string replace(std::string_view str, std::string_view chars, char32_t with) {
    std::string result;
    for (std::size_t i = 0; i < str.size();) {
        const auto [code, size] = utf8::at(str, i);
        utf8::append(result, contains(chars, code) ? with : code);
        i += size;
    }
    return result;
}

void replace(std::string& builder, std::string_view str, std::string_view chars, char32_t with) {
    builder += replace(str, chars, with);
}

std::string toStringTrimmed(std::string_view builder, std::string_view trimCharacters) {
    while (!builder.empty() && contains(trimCharacters, utf8::at(builder, 0).code)) {
        builder.remove_prefix(utf8::at(builder, 0).size);
    }
    while (!builder.empty() && contains(trimCharacters, utf8::before(builder, builder.size()).code)) {
        builder.remove_suffix(utf8::before(builder, builder.size()).size);
    }
    return std::string(builder);
}

bool equalsString(std::string_view builder, std::string_view str) {
    return !str.empty() && builder == str;
}

int findInString(std::string_view text, std::string_view search, int index, int direction,
                 wordPosition resultPosition) {
    if (direction == 0 || index < 0) {
        return -1;
    }

    const std::size_t found = direction > 0 ? text.find(search, index) : text.rfind(search, index);
    if (found == std::string_view::npos) {
        return -1;
    }

    const int end = static_cast<int>(found) + (direction > 0 ? lengthOf(search) : 0);
    return resultPosition == wordPosition::end ? end : end - lengthOf(search);
}

bool parseInt(std::string_view text, int& i, int& value) {
    return parseInt(text, i, lengthOf(text), value);
}

bool parseInt(std::string_view text, int& i, int end, int& value) {
    text = text.substr(0, std::max(end, 0));
    value = 0;

    bool negative = false;
    for (; i < lengthOf(text) && text.at(i) == '-'; ++i) {
        negative = true;
    }

    const int firstDigit = i;
    std::uint32_t magnitude = 0;  // Unsigned, so that too many digits wrap.
    for (; i < lengthOf(text) && toDigit(text[i]) >= 0; ++i) {
        magnitude = magnitude * 10 + toDigit(text[i]);
    }

    const bool hasFraction = i + 1 < lengthOf(text) && (text[i] == '.' || text[i] == ',');
    const bool isNumber = hasFraction ? roundByFraction(text, i, magnitude) : i > firstDigit || i >= lengthOf(text);
    if (isNumber) {
        value = static_cast<int>(negative ? 0u - magnitude : magnitude);
    }
    return isNumber;
}

void formatTimeSpan(std::string& str, double seconds, std::string_view secondsFormat, std::string_view secondsPost,
                    std::string_view minutesFormat, std::string_view minutesPost, std::string_view hoursFormat,
                    std::string_view hoursPost, char separator) {
    bool isFirst = true;
    const auto appendPart = [&](double amount, std::string_view format, std::string_view post) {
        if (!isFirst && separator != '\0') {
            str += separator;
        }
        str += numberText::format(amount, format);
        str += post;
        isFirst = false;
    };

    if (seconds >= secondsPerHour) {
        appendPart(std::floor(seconds / secondsPerHour), hoursFormat, hoursPost);
    }
    if (const double minutes = std::floor(std::fmod(seconds, secondsPerHour) / secondsPerMinute); minutes > 0) {
        appendPart(minutes, minutesFormat, minutesPost);
    }
    if (const double rest = isFirst ? seconds : std::fmod(seconds, secondsPerMinute); isFirst || rest > 0) {
        appendPart(rest, secondsFormat, secondsPost);
    }
}

}  // namespace quern::stringTools
