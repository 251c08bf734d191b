#include "quern/core/word_processing.h"

#include <stdexcept>

#include "quern/core/utf8.h"

namespace quern::wordProcessing {
namespace {

enum class letterCase { kept, lowered };

int lengthOf(std::string_view text) {
    return static_cast<int>(text.size());
}

/// Moves `i` onto the first character that `stops`, and tells whether there was one.
template <class Predicate>
bool advanceTo(std::string_view str, int& i, Predicate stops) {
    while (i < lengthOf(str)) {
        const auto [code, size] = utf8::at(str, i);
        if (stops(code)) {
            return true;
        }
        i += size;
    }
    return false;
}

template <class Predicate>
bool copyUntil(std::string& builder, int& i, std::string_view str, letterCase casing, bool ignoreWhiteSpace,
               Predicate stops) {
    return advanceTo(str, i, [&](char32_t found) {
        const char32_t code = casing == letterCase::lowered ? utf8::toLower(found) : found;
        if (stops(code)) {
            return true;
        }
        if (!ignoreWhiteSpace || !utf8::isWhiteSpace(code)) {
            utf8::append(builder, code);
        }
        return false;
    });
}

std::string_view upTo(std::string_view str, int end) {
    return str.substr(0, end > 0 ? end : 0);
}

}  // namespace

bool scanUntil(std::string_view str, int& i, char32_t search, std::string_view breakChars) {
    const auto stops = [&](char32_t code) { return code == search || stringTools::contains(breakChars, code); };
    return advanceTo(str, i, stops) && utf8::at(str, i).code == search;
}

bool scanUntil(std::string_view str, int& i, std::string_view word, wordPosition resultPosition) {
    if (word.empty()) {
        throw std::invalid_argument("word == null");
    }

    const int found = stringTools::findInString(str, word, i, 1, resultPosition);
    if (found < 0) {
        return false;
    }
    i = found;
    return true;
}

bool scanUntilNewline(std::string_view str, int& i) {
    return advanceTo(str, i, [](char32_t code) { return code == '\n' || code == '\r'; }) &&
           stringTools::isNewlineAtIndex(str, i);
}

int scanWhile(std::string_view str, int& i, std::string_view chars) {
    const int start = i;
    advanceTo(str, i, [&](char32_t code) { return !stringTools::contains(chars, code); });
    return i > start ? utf8::length(str.substr(start, i - start)) : 0;
}

int wordCount(std::string_view text, std::string_view word, int startIndex) {
    if (text.empty()) {
        return 0;
    }
    if (word.empty()) {
        throw std::invalid_argument("Null or empty string");
    }

    int count = 0;
    while (scanUntil(text, startIndex, word, wordPosition::end)) {
        ++count;
    }
    return count;
}

bool lineInfoAtIndex(std::string_view str, int index, int& line, int& position) {
    line = -1;
    position = 0;
    if (index <= 0) {
        return true;
    }

    int linesSeen = 1;
    for (int i = 0; i <= index && i < lengthOf(str); i += utf8::at(str, i).size) {
        if (stringTools::isNewlineAtIndex(str, i)) {
            ++linesSeen;
            position = 0;
        } else if (!utf8::isControl(utf8::at(str, i).code)) {
            ++position;
        }
    }

    const bool reached = index - 1 <= lengthOf(str);
    line = reached ? linesSeen : -1;
    return reached;
}

std::string lineInfoAtIndex(std::string_view str, int index) {
    int line = 0;
    int position = 0;
    const bool reached = lineInfoAtIndex(str, index, line, position);
    return (reached ? "Line: " + std::to_string(line) + " " : "") + "Position: " + std::to_string(position);
}

bool findMatch(std::string_view str, std::string_view search, stringSearchOptions options) {
    if (search.empty()) {
        return false;
    }

    switch (options) {
        case stringSearchOptions::contains: return str.find(search) != std::string_view::npos;
        case stringSearchOptions::containsAnyCase: return stringTools::containsAnyCase(str, search);
        case stringSearchOptions::startsWith: return str.starts_with(search);
        case stringSearchOptions::startsWithAnyCase: return stringTools::startsWithAnyCase(str, search);
        case stringSearchOptions::endsWith: return str.ends_with(search);
        case stringSearchOptions::endsWithAnyCase: return stringTools::endsWithAnyCase(str, search);
        default: return false;
    }
}

int appendBetween(std::string_view content, std::string& builder, char32_t startCharacter, char32_t endCharacter,
                  int startIndex) {
    int i = startIndex;
    if (!scanUntil(content, i, startCharacter)) {
        return -1;
    }

    i += utf8::at(content, i).size;
    return readUntil(builder, i, lengthOf(content), content, endCharacter, false) ? i : -1;
}

int extractBetween(std::string_view content, std::string& result, char32_t startCharacter, char32_t endCharacter,
                   int startIndex) {
    std::string between;
    const int end = appendBetween(content, between, startCharacter, endCharacter, startIndex);
    result = end < 0 ? std::string() : std::move(between);
    return end;
}

int extractBetween(std::string_view content, std::string& result, char32_t separator, int startIndex) {
    return extractBetween(content, result, separator, separator, startIndex);
}

bool readUntil(std::string& builder, int& i, int end, std::string_view str, char32_t search, bool ignoreWhiteSpace) {
    return copyUntil(builder, i, upTo(str, end), letterCase::kept, ignoreWhiteSpace,
                     [=](char32_t code) { return code == search; });
}

bool readUntilAny(std::string& builder, int& i, int end, std::string_view str, std::string_view searchChars,
                  bool ignoreWhiteSpace) {
    return copyUntil(builder, i, upTo(str, end), letterCase::kept, ignoreWhiteSpace,
                     [=](char32_t code) { return stringTools::contains(searchChars, code); });
}

bool readLowerCaseUntil(std::string& builder, int& i, int end, std::string_view str, char32_t search,
                        bool ignoreWhiteSpace) {
    return copyUntil(builder, i, upTo(str, end), letterCase::lowered, ignoreWhiteSpace,
                     [=](char32_t code) { return code == search; });
}

}  // namespace quern::wordProcessing
