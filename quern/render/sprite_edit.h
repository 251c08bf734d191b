#pragma once

#include "quern/render/sprite.h"

namespace quern {

/// A sprite whose type, size and tint come from a scene file.
class spriteEdit : public sprite {
public:
    static void describe(engine::TypeBuilder<spriteEdit>& type);

    /// Looks up `spriteTypeID` again: after it was changed, or its atlas was loaded.
    void Initialize() { setType(spriteTypeID); }
    void setType(Handle<quern::spriteType> type) override;
    using sprite::setType;

    engine::Color32 tint() const override { return _tint; }
    void setTint(engine::Color32 tint) override;
    void setOpacity(std::uint8_t opacity) override;
    Vector2 size2() const override { return Size; }
    void setSize2(Vector2 size) override;

    void updateSize() override;
    void editorInitialize() override;
    void cloneProperties(const spriteBase& other) override;
    void clone(iCloneable* source) override;
    xmlNode toXml() const override;

    void onFieldsSet() override;
    void onWake() override;
    void onEnable() override;

    Vector2 Size{1, 1};
    std::string spriteTypeID;

private:
    void applyFields();

    engine::Color32 _tint = white();
};

}  // namespace quern
