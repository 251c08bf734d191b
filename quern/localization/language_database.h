#pragma once

#include "engine/assets/text_asset.h"
#include "engine/platform/system_language.h"
#include "engine/scene/component.h"
#include "quern/localization/language_text.h"

namespace quern {

using engine::Handle;
class xmlNode;

/// Follows the language once it is among the database's `Listeners`.
class ILanguageDependent {
public:
    virtual ~ILanguageDependent() = default;

    virtual void OnLanguageChanged(SystemLanguageExtended language) = 0;
};

/// Where a language file is. The first of the three places that is given counts.
struct LanguageFileReference {
    static void describe(engine::TypeBuilder<LanguageFileReference>& type);

    std::string Name() const;
    /// Empty when no place is given. Throws for a `FileRelativePath` that cannot be read.
    std::string GetText() const;

    bool ContainsOneLanguage = false;   ///< It is read only while the language is `LanguageExtended`.
    engine::SystemLanguage Language{};  ///< Not read.
    SystemLanguageExtended LanguageExtended{};
    Handle<engine::TextAsset> PackageText;
    std::string ResourcePath;
    std::string FileRelativePath;  ///< From the folder of the app's packaged data.
};

/// Holds every text of the app in the current language. A scene gets the app's with `use: languages/database`.
class languageDatabase : public engine::Component {
public:
    /// After the runtime and the resource collector, before all that shows a text.
    static constexpr int hookOrder = -800;
    static constexpr std::string_view LanguagePreferenceKey = "Language";

    /// The running scene's database.
    static inline Handle<languageDatabase> Current;

    static void describe(engine::TypeBuilder<languageDatabase>& type);

    /// The text of that id, or `defaultText` when it, or the database, is missing.
    static std::string GetText(std::string_view id, std::string_view defaultText = "");
    /// Null when it is missing. It lasts until the language changes.
    static const TextEntry* GetEntry(std::string_view id);
    /// Without a database it is the device's language, and cannot be set.
    static SystemLanguageExtended CurrentLanguage();
    static void setCurrentLanguage(SystemLanguageExtended language);
    static std::string CurrentLanguageString();
    static SystemLanguageExtended DeviceLanguage();

    /// Adds one file's entries to `result`. A fault throws, and the entries before it stay.
    static void LoadText(SystemLanguageExtended currLangId, std::string_view currLang, std::string_view data,
                         std::string_view source, textTable& result, std::span<const LanguageMapping> fallbackMappings,
                         bool printWarnings);

    std::string TryGetText(std::string_view id, std::string_view defaultText = "") const;
    const TextEntry* TryFindEntry(std::string_view id) const;
    /// The texts that exist, each behind the separator.
    std::string GetMulltiTexts(std::span<const std::string> ids, std::string_view separator) const;

    SystemLanguageExtended Language() const { return _language; }
    /// Stores the choice, reads the files again and tells the listeners.
    void setLanguage(SystemLanguageExtended language);
    std::string LanguageString() const;
    void RevertToDefaultLanguage() { setLanguage(DefaultLanguageExtended); }
    void RevertToDeviceLanguage() { setLanguage(DeviceLanguage()); }

    void ReloadAllText();
    void LoadFile(const LanguageFileReference& file);
    /// Adds each child as an entry; its own children are named after languages. Null is ignored.
    void LoadText(const xmlNode* entries);

    std::vector<SystemLanguageExtended> AvailableLanguagesExtended;
    bool ForceToAvailableLanugages = false;  ///< A start in any other language takes the default one.
    SystemLanguageExtended DefaultLanguageExtended = SystemLanguageExtended::English;
    std::vector<LanguageFileReference> LanguageFiles;
    std::vector<LanguageMapping> FallbackMappings;
    bool DebugMessages = false;  ///< Warns of missing entries.

    textTable TextEntries;
    std::vector<Handle<ILanguageDependent>> Listeners;

    // Scene files may carry these; nothing reads them.
    std::vector<engine::SystemLanguage> AvailableLanguages;
    engine::SystemLanguage DefaultLanguage = engine::SystemLanguage::English;
    std::vector<Handle<engine::TextAsset>> TextFiles;

private:
    void onWake() override;
    void onDisable() override;
    void onAppQuit() override { onDisable(); }

    void storeLanguage(SystemLanguageExtended language);

    SystemLanguageExtended _language = SystemLanguageExtended::Unknown;
};

}  // namespace quern
