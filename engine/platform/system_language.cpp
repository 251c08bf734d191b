/*
 * Cuts a locale name down to two keys, with and without its country, and takes the first table
 * entry that equals either.
 */
#include "engine/platform/system_language.h"

#include <utility>

namespace engine {

SystemLanguage languageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    // clang-format off
    static constexpr std::pair<std::string_view, SystemLanguage> codes[] = {
        {"zh_CN", ChineseSimplified}, {"zh_SG", ChineseSimplified}, {"zh_TW", ChineseTraditional},
        {"zh_HK", ChineseTraditional}, {"af", Afrikaans}, {"ar", Arabic}, {"eu", Basque}, {"be", Belarusian},
        {"bg", Bulgarian}, {"ca", Catalan}, {"zh", Chinese}, {"cs", Czech}, {"da", Danish}, {"nl", Dutch},
        {"en", English}, {"et", Estonian}, {"fo", Faroese}, {"fi", Finnish}, {"fr", French}, {"de", German},
        {"el", Greek}, {"he", Hebrew}, {"hu", Hungarian}, {"is", Icelandic}, {"id", Indonesian}, {"it", Italian},
        {"ja", Japanese}, {"ko", Korean}, {"lv", Latvian}, {"lt", Lithuanian}, {"no", Norwegian}, {"pl", Polish},
        {"pt", Portuguese}, {"ro", Romanian}, {"ru", Russian}, {"sr", SerboCroatian}, {"sk", Slovak}, {"sl", Slovenian},
        {"es", Spanish}, {"sv", Swedish}, {"th", Thai}, {"tr", Turkish}, {"uk", Ukrainian}, {"vi", Vietnamese},
        {"nb", Norwegian}, {"nn", Norwegian}, {"hr", SerboCroatian}, {"bs", SerboCroatian}, {"C", English},
        {"POSIX", English},
    };
    // clang-format on

    const std::string_view withCountry = locale.substr(0, locale.find_first_of(".@"));
    // "sv_SE.UTF-8" is "sv_SE" by now and becomes "sv" here. Without an underscore the whole name
    // stays, so "C" still finds its entry.
    const std::string_view languageAlone = withCountry.substr(0, withCountry.find('_'));
    // Both keys are tried on each entry, so the codes with a country must stand before the bare
    // "zh": after it, "zh_TW" would give Chinese instead of ChineseTraditional.
    for (const auto& [code, language] : codes) {
        if (code == withCountry || code == languageAlone) return language;
    }
    // An empty name ends here too, as no code is empty.
    return Unknown;
}

}  // namespace engine
