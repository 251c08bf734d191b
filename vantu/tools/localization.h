#pragma once

#include <map>
#include <string>
#include <vector>

#include "vantu/engine_types.h"

namespace engine {
class TextMesh;
}

namespace vantu {

/// Keeps its object's text mesh in the selected language. The text that it first finds there is the English one.
class VantuLocalization : public Component {
public:
    /// Shows the translation anew.
    void SetTextOfLocalLanguange();
    void LanguageChangedSingle() { SetTextOfLocalLanguange(); }

    void onEnable() override;
    void onFirstFrame() override;

private:
    std::string defaultValue;
    Handle<engine::TextMesh> txtMesh;
};

/// The library's own translations. Each file in "Vantu/VantuLocalization" is named after an English text, and has a
/// line for each other language, in their order here.
class VantuLocalizationController : public Component {
public:
    enum class Language { English, Spanish, Arabic, ChineseSimplified, ChineseTraditional, French, Japanese, Hindi };

    /// The one controller, which survives scene loads.
    static Handle<VantuLocalizationController> Instance();

    /// Reads the files, the first time only.
    void CacheDataIfNotIfHad();
    /// The text in the selected language, or as it is when there is no such line.
    std::string TranslateIfAvailable(std::string_view from) const;

    /// Setting it tells every listener, even when it stays the same.
    Language CurrentLanguage() const { return currentLanguage; }
    void setCurrentLanguage(Language language);

    /// Calls `callback` at each setting of the language, for as long as `listener` lives.
    void addLanguageChanged(const Handle<Component>& listener, std::function<void()> callback);

private:
    struct Listener {
        Handle<Component> owner;
        std::function<void()> callback;
    };

    Language currentLanguage = Language::English;
    bool DataCached = false;
    std::map<std::string, std::vector<std::string>, std::less<>> EnglishToOthers;
    std::vector<Listener> languageChanged;
};

namespace VantuLocalizationExtended {

inline std::string TranslateIfAvailable(std::string_view data) {
    return VantuLocalizationController::Instance()->TranslateIfAvailable(data);
}

}  // namespace VantuLocalizationExtended
}  // namespace vantu
