/*
 * Adds the localization components to the type registry. The base languageListener gets only an
 * alias, as its pure virtual CacheComponents rules out objects of it.
 */
#include "quern/localization/module.h"

#include "quern/localization/language_font_collector.h"
#include "quern/localization/sprite_language_dependent.h"
#include "quern/localization/text_mesh_language_dependent.h"

namespace quern {

void registerLocalization(engine::TypeRegistry& types) {
    types.add<languageDatabase, languageFontCollector, spriteLanguageDependent, textMeshLanguageDependent,
              textMeshLanguagePlatformDependent>();
    types.alias<languageListener>("Quern.Plinth.Localization.LanguageListener");
}

}  // namespace quern
