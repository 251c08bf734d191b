/*
 * Turns the text of a language file into table entries. The header tells whether entries hold one
 * block per language; each entry then gives its key and ends in readBlock, either directly or
 * after readLanguages has picked a block. The methods hand over by position, so each has to leave
 * the index on the bracket that the next one expects. The buffer _collected belongs to the current
 * step, and with _state and _lastBracket it also fills the mismatch message.
 */
#include "quern/localization/language_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/platform/log.h"
#include "engine/scene/type_builder.h"
#include "quern/core/utf8.h"
#include "quern/core/word_processing.h"

namespace quern {

namespace {

constexpr std::string_view blanks = " \t\r\n";

// Only named in the mismatch message; no branch depends on it.
enum class ParseState { Scan, ScanClause, ReadKey, ReadParams, ReadLanguage, ReadContent, ParseError };

/// Reads one file in one pass. Every step that needs more text than there is throws the mismatch error.
class languageFileReader {
public:
    languageFileReader(std::string_view data, const languageFileOptions& options, textTable& result)
        : _data(data), _options(options), _result(result) {}

    void read() {
        // Without a '=' the header search runs to the end, and the file gives no entries and no
        // error.
        if (!readHeader()) return;

        for (skipBlanks(); !atEnd(); skipBlanks()) {
            if (peek() == '-') {
                takeUntil("\r\n");
            } else if (peek() == '{' || peek() == '}') {
                _lastBracket = _index;
                enter(ParseState::ParseError);
                failMismatch();
            } else {
                readEntry();
            }
        }
    }

private:
    bool readHeader() {
        // White space is dropped and case folded, so "Multi Lang=true" matches too, but the value
        // has to start right behind the '='.
        std::string name;
        for (; !atEnd() && peek() != '='; advance()) {
            if (!utf8::isWhiteSpace(peek())) utf8::append(name, utf8::toLower(peek()));
        }
        if (atEnd()) return false;

        advance();
        if (name == "multilang") _isMultiLanguage = takeUntil(blanks) == "true";
        if (name == "languages") _isMultiLanguage = numberText::parseInt(takeUntil(blanks)).value_or(0) > 1;
        if (!atEnd()) advance();
        return true;
    }

    void readEntry() {
        enter(ParseState::ReadKey);
        for (; need() != '{' && peek() != '[' && !utf8::isWhiteSpace(peek()); advance())
            utf8::append(_collected, peek());

        // A fresh entry puts the scale back to 1, and trimming is on again, so parameters of the
        // entry before do not carry over.
        _entry = {.Id = _collected};
        _trims = true;
        // The table is the caller's, so a key that it held before this file counts as a duplicate
        // too.
        if (_result.contains(_entry.Id))
            fail("Duplicate keys found \"{}\" at [{}] in file {}", _entry.Id, position(_index), _options.source);

        enter(ParseState::ScanClause);
        takeUntil("[{");
        // A '[' as the first bracket means a single block, even in a file with languages.
        if (need() == '{' && _isMultiLanguage) {
            advance();
            readLanguages();
        } else {
            readBlock();
        }
    }

    /// From a '[' or '{' to behind the '}'.
    void readBlock() {
        if (peek() == '[') readParameters();
        advance();

        enter(ParseState::ReadContent);
        // The first '}' ends the content, so a text cannot hold one, while a '{' is kept as it is.
        _collected = takeUntil("}");
        need();
        advance();
        _entry.Content = _trims ? stringTools::toStringTrimmed(_collected, blanks) : _collected;
        _result.emplace(_entry.Id, _entry);
    }

    /// From the '[' to the '{' that follows the ']'.
    void readParameters() {
        enter(ParseState::ReadParams);
        advance();
        for (skipBlanks(); need() != ']'; skipBlanks()) readParameter();
        takeUntil("{");
        need();
    }

    void readParameter() {
        std::string name;
        int index = static_cast<int>(_index);
        if (!wordProcessing::readLowerCaseUntil(name, index, static_cast<int>(_data.size()), _data, '=', true)) {
            fail("No matching '=' found after param \"{}\" in file {}", name, _options.source);
        }
        _index = index + 1;

        const std::string_view value = takeUntil(" \t]");
        // Only a value that starts with 0 turns trimming off; "trim=false" leaves it on. Names
        // other than trim and scale are passed over.
        if (name == "trim" && value.starts_with('0')) _trims = false;
        if (name == "scale") {
            const auto scale = numberText::parseFloat(value);
            if (!scale) fail("Unable to parse scale from {}", value);
            _entry.Scale = *scale;
        }
    }

    /// From behind the entry's '{' to behind its '}'.
    void readLanguages() {
        // Where the fallback's first block starts. It is only remembered, because the wanted
        // language may come later: in "{English{Hi}French{Salut}}" with English as fallback,
        // French still wins.
        std::optional<std::size_t> chosenBlock;
        for (std::string name = readLanguageName(); peek() != '}'; name = readLanguageName()) {
            _lastBracket = _index;
            if (name == _options.language) return readChosenBlock(_index);
            if (!chosenBlock && !name.empty() && name == _options.fallbackLanguage) chosenBlock = _index;

            takeUntil("}");
            need();
            advance();
        }
        // This goes back to a block already passed; readChosenBlock then finds the entry's end
        // again.
        if (chosenBlock) return readChosenBlock(*chosenBlock);

        // With neither language present the entry stays out of the table.
        advance();
        if (_options.printWarnings) {
            engine::logWarning(fmt::format("No language found for entry \"{}\", current language: \"{}\".", _entry.Id,
                                           _options.language));
        }
    }

    /// Stops on a '[', '{' or '}'.
    std::string readLanguageName() {
        enter(ParseState::ReadLanguage);
        // Set by a blank behind the name, after which only blanks or a bracket may follow:
        // "English {" is accepted, "En glish{" fails at the 'g'.
        bool hasEnded = false;
        for (; need() != '[' && peek() != '{' && peek() != '}'; advance()) {
            if (isBlank(peek())) {
                hasEnded = !_collected.empty();
            } else if (hasEnded) {
                fail("Invalid character '{}' code: {} while parsing language id: \"{}\" at [{}] in file {}",
                     _data.substr(_index, utf8::at(_data, _index).size), static_cast<unsigned>(peek()), _collected,
                     position(_index), _options.source);
            } else {
                utf8::append(_collected, peek());
            }
        }
        return _collected;
    }

    void readChosenBlock(std::size_t start) {
        _index = start;
        readBlock();

        enter(ParseState::ReadLanguage);
        // Passes the blocks that are left. A '}' closes a block while isOpen is set; the first one
        // outside a block is the entry's own.
        for (bool isOpen = false; need() != '}' || isOpen; advance()) {
            if (peek() == '{' || peek() == '}') isOpen = peek() == '{';
        }
        advance();
    }

    static bool isBlank(char32_t c) { return utf8::isWhiteSpace(c) || utf8::isControl(c); }
    bool atEnd() const { return _index >= _data.size(); }
    char32_t peek() const { return utf8::at(_data, _index).code; }
    void advance() { _index += utf8::at(_data, _index).size; }

    /// The character at hand, which must exist.
    char32_t need() const {
        if (atEnd()) failMismatch();
        return peek();
    }

    void skipBlanks() {
        while (!atEnd() && isBlank(peek())) advance();
    }

    /// Moves to the next of these characters, or to the end, and gives what it passed.
    std::string_view takeUntil(std::string_view stops) {
        // With no stop left find_first_of gives npos, which min turns into the end. Callers that
        // rely on the stop check with need.
        const std::size_t start = std::exchange(_index, std::min(_data.find_first_of(stops, _index), _data.size()));
        return _data.substr(start, _index - start);
    }

    void enter(ParseState state) {
        _state = state;
        // Whatever the last step collected is lost here, so it has to be copied out first.
        _collected.clear();
    }

    std::string position(std::size_t index) const {
        return wordProcessing::lineInfoAtIndex(_data, static_cast<int>(index));
    }

    template <class... Arguments>
    [[noreturn]] static void fail(fmt::format_string<Arguments...> message, Arguments&&... arguments) {
        throw std::runtime_error(fmt::format(message, std::forward<Arguments>(arguments)...));
    }

    [[noreturn]] void failMismatch() const {
        const auto count = [this](char bracket) { return std::ranges::count(_data, bracket); };
        fail(
            "Error, parsing missmatch (state){} in {} at {}\n'{}'\nDIAGNOSTICS: multiLang={}\t{{}} [] count: {},{} "
            "{},{}",
            enumExtensions::toString(_state), _options.source, position(_lastBracket), _collected,
            numberText::toString(_isMultiLanguage), count('{'), count('}'), count('['), count(']'));
    }

    std::string_view _data;
    const languageFileOptions& _options;
    textTable& _result;

    std::size_t _index = 0;
    std::size_t _lastBracket = 0;
    bool _isMultiLanguage = false;
    ParseState _state = ParseState::Scan;
    std::string _collected;
    TextEntry _entry;
    bool _trims = true;
};

}  // namespace

void LanguageMapping::describe(engine::TypeBuilder<LanguageMapping>& type) {
    type.field("Source", &LanguageMapping::Source).field("ReplaceWith", &LanguageMapping::ReplaceWith);
}

void readLanguageFile(std::string_view data, const languageFileOptions& options, textTable& result) {
    languageFileReader(data, options, result).read();
}

}  // namespace quern
