#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "quern/core/string_tools.h"

namespace quern {

/// How `wordProcessing::findMatch` compares.
enum class stringSearchOptions : std::uint8_t {
    none = 0,
    contains = 1,
    containsAnyCase = 2,
    startsWith = 3,
    startsWithAnyCase = 4,
    endsWith = 5,
    endsWithAnyCase = 6,
};

/// Scanners over UTF-8 text. Each takes a byte offset `i` and leaves it where it stops.
namespace wordProcessing {

/// Moves onto the next `search`; false at the end of the text or on an earlier character out of `breakChars`.
bool scanUntil(std::string_view str, int& i, char32_t search, std::string_view breakChars = {});

/// Moves to one end of the next `word`, which must not be empty; false, without moving, when there is none.
bool scanUntil(std::string_view str, int& i, std::string_view word, wordPosition resultPosition);

/// Moves onto the last character of the next line break; false at the end of the text.
bool scanUntilNewline(std::string_view str, int& i);

/// Moves past characters out of `chars` and returns how many there were.
int scanWhile(std::string_view str, int& i, std::string_view chars);

/// How often `word`, which must not be empty, occurs from `startIndex` on without overlapping.
int wordCount(std::string_view text, std::string_view word, int startIndex);

/// The line and column of an index, both from 1; line -1 at index 0. False when the index is well past the end.
bool lineInfoAtIndex(std::string_view str, int index, int& line, int& position);

/// The same for a message: "Line: 2 Position: 5".
std::string lineInfoAtIndex(std::string_view str, int index);

/// Whether the text matches a search; an empty search never does.
bool findMatch(std::string_view str, std::string_view search, stringSearchOptions options);

/// Appends what follows the next `startCharacter` up to `endCharacter`, and returns the latter's index or -1.
int appendBetween(std::string_view content, std::string& builder, char32_t startCharacter, char32_t endCharacter,
                  int startIndex);

/// The same, replacing `result`, which is empty on failure.
int extractBetween(std::string_view content, std::string& result, char32_t startCharacter, char32_t endCharacter,
                   int startIndex);
int extractBetween(std::string_view content, std::string& result, char32_t separator, int startIndex);

/// Appends characters until `search` (true, `i` on it) or `end` (false).
bool readUntil(std::string& builder, int& i, int end, std::string_view str, char32_t search, bool ignoreWhiteSpace);

/// The same, stopping at any character out of `searchChars`.
bool readUntilAny(std::string& builder, int& i, int end, std::string_view str, std::string_view searchChars,
                  bool ignoreWhiteSpace);

/// `readUntil` on the lower-cased characters.
bool readLowerCaseUntil(std::string& builder, int& i, int end, std::string_view str, char32_t search,
                        bool ignoreWhiteSpace);

}  // namespace wordProcessing
}  // namespace quern
