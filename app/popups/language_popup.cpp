/*
 * Lets the user pick a language by tapping its flag. One table ties each flag's name to a
 * language, and it serves both ways: from the tapped button to the language to set, and from the
 * language in use to the flag that gets the tick. Opening, dimming and closing are left to
 * modalPopup.
 */
#include "app/popups/language_popup.h"

#include "quern/engine/extensions/transform_extensions.h"
#include "quern/localization/language_database.h"

namespace tovemark {

namespace {

using quern::languageDatabase;
using quern::SystemLanguageExtended;

// Buttons arrive here by their lower-case names, so a name in this table must be in lower case to
// match.
constexpr std::pair<std::string_view, SystemLanguageExtended> flags[] = {{"english", SystemLanguageExtended::English},
                                                                         {"swedish", SystemLanguageExtended::Swedish}};

}  // namespace

void languagePopup::describe(engine::TypeBuilder<languagePopup>& type) {
    type.base<modalPopup>().field("Tick", &languagePopup::Tick);
}

void languagePopup::show() {
    tickCurrentLanguage();
    open();
}

void languagePopup::onButton(const std::string& button) {
    for (const auto& [flag, language] : flags) {
        if (flag == button) languageDatabase::setCurrentLanguage(language);
    }
    // A button that is no flag changes no language, yet still closes the popup.
    tickCurrentLanguage();
    close();
}

void languagePopup::tickCurrentLanguage() {
    for (const auto& [flag, language] : flags) {
        // With a language that has no flag in the table, the tick stays where it was.
        if (language != languageDatabase::CurrentLanguage()) continue;
        Tick->setParent(quern::plinthExtensions::findChildRecursive(transform(), flag), false);
    }
}

}  // namespace tovemark
