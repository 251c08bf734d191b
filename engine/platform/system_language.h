#pragma once

#include <string_view>

namespace engine {

// clang-format off
/// The languages a device can be set to. The numbers, 0 to 42, are stored in preferences.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown,
};
// clang-format on

/// The language of a locale name such as "sv_SE.UTF-8".
SystemLanguage languageOfLocale(std::string_view locale);

}  // namespace engine
