/*
 * Fills a text mesh with the font, text and colour for the current language and keeps it within a
 * width. The first frame joins the listeners, records the original sizes and runs
 * OnLanguageChanged, which later changes run again. There updateText puts the text together and
 * starts a routine that fits the width two frames later. Fitting and entry scales overwrite the
 * sizes of the mesh or object, so the originals have to be recorded before either.
 */
#include "quern/localization/text_mesh_language_dependent.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "quern/localization/language_font_collector.h"

namespace quern {

namespace {

// Keeps a recorded size above 0, because recordOriginalSizes takes 0 or less as not yet recorded.
constexpr float smallestCharacterSize = 0.001f;

}  // namespace

void textMeshLanguageDependent::describe(engine::TypeBuilder<textMeshLanguageDependent>& type) {
    using self = textMeshLanguageDependent;
    type.alias("Quern.Plinth.Localization.TextMeshLanguageDependent")
        .field("EntryID", &self::EntryID)
        .field("DefaultText", &self::DefaultText)
        .field("EntryIDs", &self::EntryIDs)
        .field("Separator", &self::Separator)
        .field("PreText", &self::PreText)
        .field("PostText", &self::PostText)
        .field("FontDependentOnly", &self::FontDependentOnly)
        .field("FontDependent", &self::FontDependent)
        .field("FontGroup", &self::FontGroup)
        .field("UseColor", &self::UseColor)
        .field("TextColor", &self::TextColor)
        .field("MaxWidthBound", &self::MaxWidthBound)
        .field("useTransformScale", &self::useTransformScale)
        .field("_originalScale", &self::_originalScale)
        .field("orgTransformScaleX", &self::orgTransformScaleX);
}

void textMeshLanguageDependent::CacheComponents() {
    _textMesh = sceneObject().getComponent<engine::TextMesh>();
}

bool textMeshLanguageDependent::findTextMesh() {
    // Looks the mesh up on demand, so callers do not depend on onWake having run.
    if (!_textMesh) CacheComponents();
    return static_cast<bool>(_textMesh);
}

void textMeshLanguageDependent::recordOriginalSizes() {
    // Each size is taken once and a value already there is kept. The margin of 1 spares an exact
    // comparison of floats: -9999 or less counts as not taken.
    if (orgTransformScaleX <= scaleNotTaken + 1) orgTransformScaleX = transform().localScale().x;
    if (_originalScale <= 0 && findTextMesh())
        _originalScale = std::max(_textMesh->characterSize(), smallestCharacterSize);
}

void textMeshLanguageDependent::onFirstFrame() {
    languageListener::onFirstFrame();
    recordOriginalSizes();
    OnLanguageChanged();
}

void textMeshLanguageDependent::OnLanguageChanged() {
    if (!findTextMesh()) return;

    if (FontDependent) applyFont();
    if (!FontDependentOnly) updateText();
    if (UseColor) {
        const auto& material = engine::Application::isPlaying() ? _textMesh->material() : _textMesh->sharedMaterial();
        if (material) material->setColor(TextColor);
    }
}

void textMeshLanguageDependent::applyFont() {
    if (!languageFontCollector::current) return;

    const auto& group = languageFontCollector::current->CurrentFont().Find(FontGroup);
    _textMesh->setFontSize(static_cast<float>(group.FontSize));
    _textMesh->setFont(group.Font);
    // The material belongs to the font, so a group without a font leaves the mesh's material as it
    // was.
    if (group.Font) _textMesh->setSharedMaterial(group.Font->material());
}

void textMeshLanguageDependent::show(const TextEntry* entry, const std::string& before) {
    if (!findTextMesh()) return;

    recordOriginalSizes();
    // Starting from the original size keeps scales from piling up: with 0.1 recorded, a scale of
    // 1.5 gives 0.15, and a following entry with scale 1 gives 0.1 again.
    _textMesh->setCharacterSize(_originalScale * (entry ? entry->Scale : 1));
    _textMesh->setText(entry ? before + entry->Content : DefaultText);
}

void textMeshLanguageDependent::updateText() {
    if (!findTextMesh()) return;

    // This replaces the whole text, so it has to come before the other parts are appended.
    // PostText is added even behind the default text.
    show(languageDatabase::GetEntry(EntryID), PreText);
    const auto& database = languageDatabase::Current;
    _textMesh->setText(_textMesh->text() + (database ? database->GetMulltiTexts(EntryIDs, Separator) : "") + PostText);
    // An inactive object is fitted by onEnable instead.
    if (sceneObject().activeInHierarchy()) startRoutine(fitWhenDrawn());
}

engine::Routine textMeshLanguageDependent::fitWhenDrawn() {
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    updateTextBounds();
}

void textMeshLanguageDependent::updateTextBounds() {
    const float worldScale = transform().worldScale().x;
    if (MaxWidthBound <= 0 || worldScale <= 0 || !findTextMesh()) return;

    recordOriginalSizes();
    // Bounds of 6 at a world scale of 2 make a width of 3; with a limit of 2 the factor below is
    // 2/3.
    const float width = _textMesh->bounds().size().x / worldScale;
    const bool fits = width <= MaxWidthBound;
    if (useTransformScale) {
        // The width no longer contains the object's scale, so running this again gives the same
        // result. A text that fits gets the recorded scale back.
        const float scale = fits ? orgTransformScaleX : MaxWidthBound / width;
        transform().setLocalScale({scale, scale, 1});
    } else if (!fits) {
        // This shrinks the current size, which show resets with each new text.
        _textMesh->setCharacterSize(_textMesh->characterSize() * (MaxWidthBound / width));
    }
}

void textMeshLanguagePlatformDependent::Entry::describe(engine::TypeBuilder<Entry>& type) {
    type.field("Platform", &Entry::Platform).field("Id", &Entry::Id);
}

void textMeshLanguagePlatformDependent::describe(engine::TypeBuilder<textMeshLanguagePlatformDependent>& type) {
    type.base<textMeshLanguageDependent>()
        .alias("Quern.Plinth.Localization.TextMeshLanguagePlatformDependent")
        .field("Entries", &textMeshLanguagePlatformDependent::Entries);
}

const std::string& textMeshLanguagePlatformDependent::idInUse() const {
    // The first entry for the platform wins.
    const auto found = std::ranges::find(Entries, engine::Application::platform(), &Entry::Platform);
    return found == Entries.end() ? EntryID : found->Id;
}

}  // namespace quern
