#pragma once

#include "engine/graphics/text_mesh.h"
#include "engine/platform/application.h"
#include "quern/localization/language_listener.h"

namespace quern {

/// Fills its object's text mesh from the language database: `textMeshLanguageDependent: NoServer`.
class textMeshLanguageDependent : public languageListener {
public:
    static void describe(engine::TypeBuilder<textMeshLanguageDependent>& type);

    /// The main entry's text.
    virtual std::string getText() const { return languageDatabase::GetText(EntryID, DefaultText); }
    /// Puts the text together, and fits its width a little later.
    virtual void updateText();
    /// Shrinks a text that is wider than `MaxWidthBound`.
    virtual void updateTextBounds();
    /// Applies font, text and colour.
    virtual void OnLanguageChanged();
    void OnLanguageChanged(SystemLanguageExtended) override { OnLanguageChanged(); }

    void CacheComponents() override;
    void onEnable() override { updateTextBounds(); }
    void onFirstFrame() override;

    std::string EntryID;
    std::string DefaultText;            ///< Stands in for a missing entry, and for `PreText` with it.
    std::vector<std::string> EntryIDs;  ///< More entries, each behind the separator.
    std::string Separator = " ";
    std::string PreText;
    std::string PostText;
    bool FontDependentOnly = false;  ///< Leaves the text alone.
    bool FontDependent = true;       ///< Takes font and size from the font collector, if there is one.
    std::string FontGroup;
    bool UseColor = false;
    engine::Color32 TextColor = engine::Color32::white();
    float MaxWidthBound = -1;        ///< In the object's own units; 0 or less is no limit.
    bool useTransformScale = false;  ///< Fits by scaling the object, not the characters.

protected:
    /// Shows an entry at its size, or the default text for null.
    void show(const TextEntry* entry, const std::string& before = {});

private:
    static constexpr float scaleNotTaken = -10000;

    bool findTextMesh();
    void recordOriginalSizes();
    void applyFont();
    engine::Routine fitWhenDrawn();

    Handle<engine::TextMesh> _textMesh;
    float _originalScale = -1;  ///< The character size before any scaling.
    float orgTransformScaleX = scaleNotTaken;
};

/// The same with an entry that depends on the platform, and without added texts or fitting.
class textMeshLanguagePlatformDependent : public textMeshLanguageDependent {
public:
    struct Entry {
        static void describe(engine::TypeBuilder<Entry>& type);

        engine::Platform Platform{};
        std::string Id;
    };

    static void describe(engine::TypeBuilder<textMeshLanguagePlatformDependent>& type);

    std::string getText() const override { return languageDatabase::GetText(idInUse(), DefaultText); }
    void updateText() override { show(languageDatabase::GetEntry(idInUse())); }

    std::vector<Entry> Entries;  ///< Other platforms use `EntryID`.

private:
    const std::string& idInUse() const;
};

}  // namespace quern
