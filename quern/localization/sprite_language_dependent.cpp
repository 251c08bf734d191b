/*
 * Keeps a sprite's type in step with the language. The first frame joins the listeners and applies
 * the current language; later changes come in through OnLanguageChanged, which looks the type up
 * in Entries.
 */
#include "quern/localization/sprite_language_dependent.h"

#include <algorithm>

#include "quern/render/sprite.h"

namespace quern {

void LanguageValueKey::describe(engine::TypeBuilder<LanguageValueKey>& type) {
    type.field("LanguageExtended", &LanguageValueKey::LanguageExtended)
        .field("Value", &LanguageValueKey::Value)
        .field("Language", &LanguageValueKey::Language);
}

void spriteLanguageDependent::describe(engine::TypeBuilder<spriteLanguageDependent>& type) {
    type.alias("Quern.Plinth.Localization.SpriteLanguageDependent")
        .field("DefaultSprite", &spriteLanguageDependent::DefaultSprite)
        .field("Entries", &spriteLanguageDependent::Entries);
}

const std::string& spriteLanguageDependent::GetValue(SystemLanguageExtended language) const {
    // The first of several entries for a language wins. The result refers to a string of this
    // component, so it lasts only until that string or the list changes.
    const auto found = std::ranges::find(Entries, language, &LanguageValueKey::LanguageExtended);
    return found == Entries.end() ? DefaultSprite : found->Value;
}

void spriteLanguageDependent::CacheComponents() {
    _sprite = sceneObject().getComponent<sprite>();
}

void spriteLanguageDependent::OnLanguageChanged(SystemLanguageExtended language) {
    if (!_sprite) CacheComponents();  // Screens call this on objects that have never been shown.
    _sprite->setType(GetValue(language));
}

void spriteLanguageDependent::onFirstFrame() {
    languageListener::onFirstFrame();
    // Joining the listeners does not report the current language, so it is applied here.
    OnLanguageChanged(languageDatabase::CurrentLanguage());
}

}  // namespace quern
