/*
 * Translates texts by looking up the English wording and taking the line of the selected language.
 * The controller is made, and its files read, at the first request. Setting a language calls back
 * the listeners that still live, and a `VantuLocalization` then sets its text anew from the
 * English one it kept.
 */
#include "vantu/tools/localization.h"

#include "engine/assets/text_asset.h"
#include "engine/graphics/text_mesh.h"
#include "vantu/lasting.h"
#include "vantu/text_fields.h"

namespace vantu {

void VantuLocalization::onEnable() {
    // The English text is read just once, since later the mesh may hold a translation.
    if (!txtMesh) {
        txtMesh = sceneObject().getComponent<engine::TextMesh>();
        defaultValue = txtMesh->text();
    }
    SetTextOfLocalLanguange();
}

void VantuLocalization::onFirstFrame() {
    VantuLocalizationController::Instance()->addLanguageChanged(this, [this] { LanguageChangedSingle(); });
    SetTextOfLocalLanguange();  // The language may have been set since it was enabled.
}

void VantuLocalization::SetTextOfLocalLanguange() {
    txtMesh->setText(VantuLocalizationExtended::TranslateIfAvailable(defaultValue));
}

Handle<VantuLocalizationController> VantuLocalizationController::Instance() {
    static Handle<VantuLocalizationController> instance;
    if (!instance) {
        instance = createLasting<VantuLocalizationController>("VantuLocalizationController");
        instance->CacheDataIfNotIfHad();
    }
    return instance;
}

void VantuLocalizationController::CacheDataIfNotIfHad() {
    if (std::exchange(DataCached, true)) return;

    for (const auto& file : engine::Resources::loadAll<engine::TextAsset>("Vantu/VantuLocalization")) {
        EnglishToOthers[file->name()] = split(file->text(), '\n');
        engine::destroy(file);
    }
}

std::string VantuLocalizationController::TranslateIfAvailable(std::string_view from) const {
    const auto found = EnglishToOthers.find(from);
    const int line = static_cast<int>(currentLanguage) - 1;
    if (found == EnglishToOthers.end() || line < 0 || line >= std::ssize(found->second)) return std::string(from);

    // Trimming also takes off a carriage return that the split at line feeds may leave.
    const std::string_view translation = trimmed(found->second[line]);
    return std::string(translation.empty() ? from : translation);
}

void VantuLocalizationController::setCurrentLanguage(Language language) {
    currentLanguage = language;
    // The loop runs over a copy, as a callback may add a listener and so change the list.
    for (const Listener& listener : std::vector(languageChanged)) {
        if (listener.owner) listener.callback();
    }
}

void VantuLocalizationController::addLanguageChanged(const Handle<Component>& listener,
                                                     std::function<void()> callback) {
    std::erase_if(languageChanged, [](const Listener& entry) { return !entry.owner; });
    languageChanged.push_back({listener, std::move(callback)});
}

}  // namespace vantu
