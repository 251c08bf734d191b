/*
 * Picks the set of fonts for the current language and keeps a copy of it. The collector is not a
 * listener of the language database; instead CurrentFont compares languages on each call and picks
 * again when they differ. Within a set, Find selects a group by name.
 */
#include "quern/localization/language_font_collector.h"

#include <algorithm>

namespace quern {

void languageFontCollector::FontGroup::describe(engine::TypeBuilder<FontGroup>& type) {
    type.field("GroupName", &FontGroup::GroupName)
        .field("Font", &FontGroup::Font)
        .field("FontSize", &FontGroup::FontSize);
}

void languageFontCollector::LanguageFont::describe(engine::TypeBuilder<LanguageFont>& type) {
    type.field("FontGroups", &LanguageFont::FontGroups)
        .field("Enabled", &LanguageFont::Enabled)
        .field("LanguageExtended", &LanguageFont::LanguageExtended)
        .field("LanguagesExtended", &LanguageFont::LanguagesExtended)
        .field("Language", &LanguageFont::Language)
        .field("Languages", &LanguageFont::Languages);
}

bool languageFontCollector::LanguageFont::Matches(SystemLanguageExtended language) const {
    return language == LanguageExtended || std::ranges::count(LanguagesExtended, language) > 0;
}

const languageFontCollector::FontGroup& languageFontCollector::LanguageFont::Find(std::string_view groupName) const {
    // An empty name takes the first group without regard to the search. With no groups at(0)
    // throws std::out_of_range, so DefaultFont needs at least one group too.
    const auto found = std::ranges::find(FontGroups, groupName, &FontGroup::GroupName);
    return groupName.empty() || found == FontGroups.end() ? FontGroups.at(0) : *found;
}

void languageFontCollector::describe(engine::TypeBuilder<languageFontCollector>& type) {
    type.alias("Quern.Plinth.Localization.LanguageFontCollector")
        .field("Fonts", &languageFontCollector::Fonts)
        .field("DefaultFont", &languageFontCollector::DefaultFont);
}

const languageFontCollector::LanguageFont& languageFontCollector::CurrentFont() {
    // The result refers to a member that the next change of language overwrites, so callers should
    // ask again and not keep it or its groups.
    if (const auto language = languageDatabase::CurrentLanguage(); language != _currentLanguage)
        OnLanguageChanged(language);
    return _currentFont;
}

const languageFontCollector::LanguageFont& languageFontCollector::FindFont(SystemLanguageExtended lang) const {
    const auto found =
        std::ranges::find_if(Fonts, [&](const LanguageFont& font) { return font.Enabled && font.Matches(lang); });
    return found == Fonts.end() ? DefaultFont : *found;
}

void languageFontCollector::OnLanguageChanged(SystemLanguageExtended language) {
    _currentLanguage = language;
    // This is a copy, so later edits to Fonts or DefaultFont show only after the next pick.
    _currentFont = FindFont(language);
}

void languageFontCollector::onWake() {
    current = this;
    // Serves until the first frame, or until an earlier CurrentFont call sees a language other
    // than the recorded one.
    _currentFont = DefaultFont;
}

void languageFontCollector::onDisable() {
    // Leaves the entry alone if another collector has replaced this one.
    if (current == this) current = nullptr;
}

}  // namespace quern
