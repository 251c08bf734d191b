#include "quern/core/utf8.h"

#include <bit>

namespace quern::utf8 {
namespace {

using namespace std::string_view_literals;

constexpr int maxSequenceSize = 4;

/// Capitals first..last, every `stride`th character, whose small forms lie `offset` further on.
struct caseRange {
    char32_t first;
    char32_t last;
    int offset;
    unsigned stride;

    bool holds(char32_t code) const { return code >= first && code <= last && (code - first) % stride == 0; }
};

constexpr caseRange caseRanges[] = {
    {U'A', U'Z', 32, 1}, {U'À', U'Ö', 32, 1}, {U'Ø', U'Þ', 32, 1},   {U'Ā', U'Į', 1, 2},  {U'Ĳ', U'Ķ', 1, 2},
    {U'Ĺ', U'Ň', 1, 2},  {U'Ŋ', U'Ŷ', 1, 2},  {U'Ÿ', U'Ÿ', -121, 1}, {U'Ź', U'Ž', 1, 2},  {U'Ș', U'Ț', 1, 2},
    {U'Ά', U'Ά', 38, 1}, {U'Έ', U'Ί', 37, 1}, {U'Ό', U'Ό', 64, 1},   {U'Ύ', U'Ώ', 63, 1}, {U'Α', U'Ρ', 32, 1},
    {U'Σ', U'Ϋ', 32, 1}, {U'Ѐ', U'Џ', 80, 1}, {U'А', U'Я', 32, 1},
};

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isScalarValue(char32_t code) {
    return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
}

int encodedSize(char32_t code) {
    return code < 0x80 ? 1 : (code < 0x800 ? 2 : (code < 0x10000 ? 3 : 4));
}

std::string mapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const character next = at(text, i);
        append(result, map(next.code));
        i += next.size;
    }
    return result;
}

char32_t readUnit(std::string_view unit, std::endian order) {
    char32_t code = 0;
    for (std::size_t i = 0; i < unit.size(); ++i) {
        code = code << 8 | static_cast<unsigned char>(unit[order == std::endian::big ? i : unit.size() - 1 - i]);
    }
    return code;
}

std::string fromWideText(std::string_view bytes, std::size_t unitSize, std::endian order) {
    const auto isHighSurrogate = [](char32_t unit) { return unit >> 10 == 0xD800 >> 10; };
    const auto isLowSurrogate = [](char32_t unit) { return unit >> 10 == 0xDC00 >> 10; };

    std::string text;
    for (std::size_t i = 0; i + unitSize <= bytes.size(); i += unitSize) {
        char32_t code = readUnit(bytes.substr(i, unitSize), order);
        const char32_t following = readUnit(bytes.substr(i + unitSize, unitSize), order);
        if (isHighSurrogate(code) && isLowSurrogate(following)) {
            code = 0x10000 + ((code & 0x3FF) << 10) + (following & 0x3FF);
            i += unitSize;
        }
        append(text, code);
    }
    return text;
}

}  // namespace

character at(std::string_view text, std::size_t index) {
    const auto lead = static_cast<unsigned char>(text.at(index));
    if (lead < 0x80) {
        return {lead, 1};
    }

    constexpr character invalid{replacement, 1};
    const int size = std::countl_one(lead);
    if (size < 2 || size > maxSequenceSize || index + size > text.size()) {
        return invalid;
    }

    char32_t code = lead & (0x7F >> size);
    for (const char byte : text.substr(index + 1, size - 1)) {
        if (!isContinuation(byte)) {
            return invalid;
        }
        code = code << 6 | (byte & 0x3F);
    }
    return isScalarValue(code) && encodedSize(code) == size ? character{code, size} : invalid;
}

character before(std::string_view text, std::size_t index) {
    std::size_t start = index - 1;
    while (start > 0 && index - start < maxSequenceSize && isContinuation(text.at(start))) {
        --start;
    }

    const character found = at(text, start);
    return start + found.size == index ? found : character{replacement, 1};
}

void append(std::string& text, char32_t code) {
    if (!isScalarValue(code)) {
        code = replacement;
    }

    const int size = encodedSize(code);
    const unsigned leadBits = size == 1 ? 0 : 0xFF00u >> size;
    text += static_cast<char>(leadBits | code >> 6 * (size - 1));
    for (int shift = 6 * (size - 2); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | (code >> shift & 0x3F));
    }
}

int length(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); i += at(text, i).size) {
        ++count;
    }
    return count;
}

bool isWhiteSpace(char32_t code) {
    if (code < 0x80) {
        return code == ' ' || (code >= '\t' && code <= '\r');
    }
    return code == 0x85 || code == 0xA0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x2028 ||
           code == 0x2029 || code == 0x202F || code == 0x205F || code == 0x3000;
}

bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

char32_t toLower(char32_t code) {
    for (const caseRange& range : caseRanges) {
        if (code < range.first) {
            break;
        }
        if (range.holds(code)) {
            return code + range.offset;
        }
    }
    return code;
}

char32_t toUpper(char32_t code) {
    for (const caseRange& range : caseRanges) {
        if (range.holds(code - range.offset)) {
            return code - range.offset;
        }
    }
    return code;
}

std::string toLower(std::string_view text) {
    return mapCharacters(text, toLower);
}

std::string toUpper(std::string_view text) {
    return mapCharacters(text, toUpper);
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isWhiteSpace(at(text, 0).code)) {
        text.remove_prefix(at(text, 0).size);
    }
    while (!text.empty() && isWhiteSpace(before(text, text.size()).code)) {
        text.remove_suffix(before(text, text.size()).size);
    }
    return text;
}

std::string fromFileBytes(std::string_view bytes) {
    struct wideEncoding {
        std::string_view mark;  ///< One code unit long.
        std::endian order;
    };

    // The 32-bit marks come first: the little-endian one starts with the 16-bit mark.
    constexpr wideEncoding wideEncodings[] = {
        {"\xFF\xFE\0\0"sv, std::endian::little},
        {"\0\0\xFE\xFF"sv, std::endian::big},
        {"\xFF\xFE"sv, std::endian::little},
        {"\xFE\xFF"sv, std::endian::big},
    };
    for (const auto& [mark, order] : wideEncodings) {
        if (bytes.starts_with(mark)) {
            return fromWideText(bytes.substr(mark.size()), mark.size(), order);
        }
    }

    constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
    return std::string(bytes.substr(bytes.starts_with(utf8Mark) ? utf8Mark.size() : 0));
}

}  // namespace quern::utf8
