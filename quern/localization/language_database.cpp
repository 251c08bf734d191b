/*
 * Loads the texts of one language into a table and answers lookups by id. On waking, the database
 * picks the language from the stored preference or the device, then reads its files; a later
 * change of language stores the choice, rebuilds the table and only then calls the listeners. The
 * static functions forward to the database in Current and have a fallback or an error message for
 * when there is none. A file that fails with a runtime error is logged and does not stop the
 * others.
 */
#include "quern/localization/language_database.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "quern/core/utf8.h"
#include "quern/core/xml_node.h"
#include "quern/engine/extensions/application_extensions.h"

namespace quern {

namespace {

/// The stored choice if it is a language, else the device's.
SystemLanguageExtended wantedLanguage() {
    // The default of -1 lies outside the accepted range, so a missing preference and a number out
    // of range both lead to the device's language. A language numbered above LatinAmericanSpanish
    // would be refused here until the bound is raised.
    const int stored = engine::Preferences::getInt(languageDatabase::LanguagePreferenceKey, -1);
    const bool isLanguage = stored >= 0 && stored <= static_cast<int>(SystemLanguageExtended::LatinAmericanSpanish);
    return isLanguage ? static_cast<SystemLanguageExtended>(stored) : languageDatabase::DeviceLanguage();
}

}  // namespace

void LanguageFileReference::describe(engine::TypeBuilder<LanguageFileReference>& type) {
    type.field("PackageText", &LanguageFileReference::PackageText)
        .field("ContainsOneLanguage", &LanguageFileReference::ContainsOneLanguage)
        .field("LanguageExtended", &LanguageFileReference::LanguageExtended)
        .field("ResourcePath", &LanguageFileReference::ResourcePath)
        .field("FileRelativePath", &LanguageFileReference::FileRelativePath)
        .field("Language", &LanguageFileReference::Language);
}

std::string LanguageFileReference::Name() const {
    if (PackageText) return PackageText->name();
    return ResourcePath.empty() ? FileRelativePath : ResourcePath;
}

std::string LanguageFileReference::GetText() const {
    auto asset = PackageText;
    // A resource path that yields no asset falls through to the file path. If that is empty too,
    // the text is empty and no error is raised.
    if (!asset && !ResourcePath.empty()) asset = engine::Resources::load<engine::TextAsset>(ResourcePath);
    if (asset) return utf8::fromFileBytes(asset->text());
    if (FileRelativePath.empty()) return {};

    const std::string path = plinthExtensions::dataRoot() + "/" + FileRelativePath;
    const auto bytes = engine::readTextFile(path);
    // LoadFile catches this type and logs it, so a missing file costs only its own texts.
    if (!bytes) throw std::runtime_error(fmt::format("Error loading xml file \"{}\", file not found!", path));
    return utf8::fromFileBytes(*bytes);
}

void languageDatabase::describe(engine::TypeBuilder<languageDatabase>& type) {
    type.alias("Quern.Plinth.Localization.LanguageDatabase")
        .order(hookOrder)
        .field("LanguageFiles", &languageDatabase::LanguageFiles)
        .field("AvailableLanguagesExtended", &languageDatabase::AvailableLanguagesExtended)
        .field("ForceToAvailableLanugages", &languageDatabase::ForceToAvailableLanugages)
        .field("DefaultLanguageExtended", &languageDatabase::DefaultLanguageExtended)
        .field("FallbackMappings", &languageDatabase::FallbackMappings)
        .field("DebugMessages", &languageDatabase::DebugMessages)
        .field("AvailableLanguages", &languageDatabase::AvailableLanguages)
        .field("DefaultLanguage", &languageDatabase::DefaultLanguage)
        .field("TextFiles", &languageDatabase::TextFiles);
}

std::string languageDatabase::GetText(std::string_view id, std::string_view defaultText) {
    return Current ? Current->TryGetText(id, defaultText) : std::string(defaultText);
}

const TextEntry* languageDatabase::GetEntry(std::string_view id) {
    return Current ? Current->TryFindEntry(id) : nullptr;
}

SystemLanguageExtended languageDatabase::CurrentLanguage() {
    return Current ? Current->Language() : DeviceLanguage();
}

void languageDatabase::setCurrentLanguage(SystemLanguageExtended language) {
    if (!Current) return engine::logError("Can't change language: no LanguageDatabase initialized.");
    Current->setLanguage(language);
}

std::string languageDatabase::CurrentLanguageString() {
    return enumExtensions::toString(CurrentLanguage());
}

// The cast relies on both enums giving the same number to the same language.
SystemLanguageExtended languageDatabase::DeviceLanguage() {
    return static_cast<SystemLanguageExtended>(engine::Application::systemLanguage());
}

void languageDatabase::LoadText(SystemLanguageExtended currLangId, std::string_view currLang, std::string_view data,
                                std::string_view source, textTable& result,
                                std::span<const LanguageMapping> fallbackMappings, bool printWarnings) {
    // Only the first mapping for the language counts. Without one the fallback name is empty.
    const auto mapping = std::ranges::find(fallbackMappings, currLangId, &LanguageMapping::Source);
    const std::string fallback =
        mapping == fallbackMappings.end() ? "" : enumExtensions::toString(mapping->ReplaceWith);
    readLanguageFile(data, {currLang, fallback, source, printWarnings}, result);
}

std::string languageDatabase::TryGetText(std::string_view id, std::string_view defaultText) const {
    const TextEntry* entry = TryFindEntry(id);
    return entry ? entry->Content : std::string(defaultText);
}

const TextEntry* languageDatabase::TryFindEntry(std::string_view id) const {
    if (const auto found = TextEntries.find(id); found != TextEntries.end()) return &found->second;
    if (DebugMessages) engine::logWarning(fmt::format("Could not find language entry \"{}\"", id));
    return nullptr;
}

// Texts X and Y with the separator ", " give ", X, Y", so the result starts with a separator
// unless nothing was found. A missing id adds neither text nor separator.
std::string languageDatabase::GetMulltiTexts(std::span<const std::string> ids, std::string_view separator) const {
    std::string result;
    for (const std::string& id : ids) {
        if (const TextEntry* entry = TryFindEntry(id)) result.append(separator).append(entry->Content);
    }
    return result;
}

void languageDatabase::setLanguage(SystemLanguageExtended language) {
    // Choosing the language already in use neither reads the files again nor tells the listeners;
    // call ReloadAllText to force a fresh read.
    if (language == _language) return;

    // The language must be set before the reload, because LoadFile selects files and texts by it.
    // The reload in turn comes before the listeners, so that they find the new texts.
    storeLanguage(language);
    ReloadAllText();
    std::erase_if(Listeners, [](const auto& listener) { return !listener; });
    // Goes by index and asks for the size each time, because a listener may add others while it is
    // being told, which would invalidate iterators. The handle is tested again since an earlier
    // listener may have destroyed a later one.
    for (std::size_t i = 0; i < Listeners.size(); ++i) {
        if (Listeners[i]) Listeners[i]->OnLanguageChanged(_language);
    }
}

void languageDatabase::storeLanguage(SystemLanguageExtended language) {
    _language = language;
    engine::Preferences::setInt(LanguagePreferenceKey, static_cast<int>(language));
}

std::string languageDatabase::LanguageString() const {
    return enumExtensions::toString(_language);
}

void languageDatabase::ReloadAllText() {
    // Ends the life of every entry pointer handed out by TryFindEntry or GetEntry, even when the
    // language stays the same.
    TextEntries.clear();
    for (const LanguageFileReference& file : LanguageFiles) LoadFile(file);
}

void languageDatabase::LoadFile(const LanguageFileReference& file) {
    if (file.ContainsOneLanguage && file.LanguageExtended != _language) return;
    try {
        // The file is read inside the try block, as an argument of this call, so a failure to find
        // it is handled like a fault in its contents.
        LoadText(_language, LanguageString(), file.GetText(), file.Name(), TextEntries, FallbackMappings,
                 DebugMessages);
    } catch (const std::runtime_error& error) {
        // The entries before the fault stay, the other files are still read, and what is missing shows its key.
        constexpr std::size_t longestReason = 160;
        const std::string_view reason = error.what();
        // Prefers the asset's own file, when it has one, since that tells more than its name.
        const std::string where =
            file.PackageText && !file.PackageText->file().empty() ? file.PackageText->file() : file.Name();
        engine::logError(fmt::format("Could not read the texts of {}: {}", where, reason.substr(0, longestReason)));
    }
}

// Unlike LoadFile, this lets its errors reach the caller. Entries added before the fault stay in
// the table, and the children after it are not read.
void languageDatabase::LoadText(const xmlNode* entries) {
    if (!entries) return;

    for (const xmlNode& node : *entries) {
        const xmlNode* text = node.tryFindChild(CurrentLanguageString());
        if (!text) throw std::runtime_error(fmt::format("No language content found for entry \"{}\"", node.name));

        const TextEntry entry{node.name, text->tryGetAttributeFloat("Scale", 1), text->valueString};
        // An existing id is not overwritten: the first entry stays and the second one throws.
        if (!TextEntries.emplace(node.name, entry).second) {
            throw std::runtime_error(fmt::format("Entry \"{}\" already exists in language database.", node.name));
        }
    }
}

void languageDatabase::onWake() {
    Current = this;
    // Drops whoever registered earlier, so listeners must add themselves after the database has
    // woken.
    Listeners.clear();
    _language = wantedLanguage();
    // The forced default is also stored and so replaces the player's earlier choice. An empty list
    // of available languages forces the default for everyone. A language taken from the device is
    // not stored, so the next start asks the device again.
    if (ForceToAvailableLanugages && std::ranges::count(AvailableLanguagesExtended, _language) == 0) {
        storeLanguage(DefaultLanguageExtended);
    }
    ReloadAllText();
}

void languageDatabase::onDisable() {
    // Another database may have taken over by now, and its registration must survive this one's
    // end.
    if (Current == this) Current = nullptr;
}

}  // namespace quern
