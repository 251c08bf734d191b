#pragma once

#include "quern/localization/language_listener.h"

namespace quern {

class sprite;

/// A value for one language: `[Swedish, flag_sweden]`.
struct LanguageValueKey {
    static void describe(engine::TypeBuilder<LanguageValueKey>& type);

    engine::SystemLanguage Language{};  ///< Not read.
    SystemLanguageExtended LanguageExtended{};
    std::string Value;
};

/// Gives its object's sprite a type that depends on the language, such as a flag.
class spriteLanguageDependent : public languageListener {
public:
    static void describe(engine::TypeBuilder<spriteLanguageDependent>& type);

    /// The sprite type for a language.
    const std::string& GetValue(SystemLanguageExtended language) const;

    void CacheComponents() override;
    void OnLanguageChanged(SystemLanguageExtended language) override;
    void onFirstFrame() override;

    std::string DefaultSprite;  ///< For languages without an entry.
    std::vector<LanguageValueKey> Entries;

private:
    Handle<sprite> _sprite;
};

}  // namespace quern
