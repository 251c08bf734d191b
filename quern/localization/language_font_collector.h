#pragma once

#include "engine/graphics/font.h"
#include "quern/localization/language_database.h"

namespace quern {

/// The fonts to use in each language.
class languageFontCollector : public engine::Component {
public:
    /// One role of text, such as headings.
    struct FontGroup {
        static void describe(engine::TypeBuilder<FontGroup>& type);

        std::string GroupName;
        Handle<engine::Font> Font;
        int FontSize = 0;
    };

    struct LanguageFont {
        static void describe(engine::TypeBuilder<LanguageFont>& type);

        bool Matches(SystemLanguageExtended language) const;
        /// The group of that name, or else the first. Throws when there are no groups.
        const FontGroup& Find(std::string_view groupName) const;

        bool Enabled = true;
        SystemLanguageExtended LanguageExtended{};
        std::vector<SystemLanguageExtended> LanguagesExtended;
        std::vector<FontGroup> FontGroups;

        // Scene files may carry these; nothing reads them.
        engine::SystemLanguage Language{};
        std::vector<engine::SystemLanguage> Languages;
    };

    /// The running scene's collector.
    static inline Handle<languageFontCollector> current;

    static void describe(engine::TypeBuilder<languageFontCollector>& type);

    /// The font of the current language.
    const LanguageFont& CurrentFont();
    /// The first enabled font that matches, or else the default.
    const LanguageFont& FindFont(SystemLanguageExtended lang) const;
    void OnLanguageChanged(SystemLanguageExtended language);

    std::vector<LanguageFont> Fonts;
    LanguageFont DefaultFont;

private:
    void onWake() override;
    void onFirstFrame() override { OnLanguageChanged(languageDatabase::CurrentLanguage()); }
    void onDisable() override;
    void onAppQuit() override { onDisable(); }

    LanguageFont _currentFont;
    SystemLanguageExtended _currentLanguage = SystemLanguageExtended::Unknown;
};

}  // namespace quern
