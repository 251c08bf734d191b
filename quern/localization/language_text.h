#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace quern {

// clang-format off
/// The system's languages, with the same numbers, and two more. Language files use these names.
enum class SystemLanguageExtended {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown, AmericanEnglish,
    LatinAmericanSpanish,
};
// clang-format on

/// One text in one language.
struct TextEntry {
    std::string ToString() const { return Id + " = " + Content; }

    std::string Id;
    float Scale = 1;  ///< A factor on the text's size.
    std::string Content;
};

using textTable = std::map<std::string, TextEntry, std::less<>>;

/// Entries that lack the language `Source` take their text from `ReplaceWith`.
struct LanguageMapping {
    static void describe(engine::TypeBuilder<LanguageMapping>& type);

    SystemLanguageExtended Source{};
    SystemLanguageExtended ReplaceWith{};
};

/// What to take from a language file.
struct languageFileOptions {
    std::string_view language;
    std::string_view fallbackLanguage;  ///< Empty for none.
    std::string_view source;            ///< The file's name, for messages.
    bool printWarnings = false;
};

/// Adds the entries of a language file to `result`; docs/content.md tells the format. A fault throws
/// `std::runtime_error`, and the entries before it stay.
void readLanguageFile(std::string_view data, const languageFileOptions& options, textTable& result);

}  // namespace quern
