#pragma once

#include "quern/render/sprite_animated.h"

namespace quern {

/// An animated sprite whose type, tint and first animation come from a scene file.
class spriteAnimatedEdit : public spriteAnimated {
public:
    static void describe(engine::TypeBuilder<spriteAnimatedEdit>& type);

    /// Looks up `SpriteTypeId` again: after it was changed, or its atlas was loaded.
    void Initialize() { tryInitialize(); }
    bool tryInitialize() override { return setType(SpriteTypeId); }
    bool setType(std::string_view name) override;
    void setType(Handle<quern::spriteType> type) override;
    using spriteAnimated::setType;

    /// The index of the animation that starts on its first frame, or -1.
    int playOnAwake() const { return _autoPlay; }
    void setPlayOnAwake(int index) { _autoPlay = index; }

    engine::Color32 tint() const override { return _tint; }
    void setTint(engine::Color32 tint) override;
    void setOpacity(std::uint8_t opacity) override { setTint(_tint.withAlpha(opacity)); }

    /// Takes over the type and nothing else.
    void clone(iCloneable* source) override;
    void onCloned() override {}
    xmlNode toXml() const override;
    void fromXml(const xmlNode& node) override;

    void onFieldsSet() override;
    void onWake() override;
    void onEnable() override;
    void onFirstFrame() override;

    std::string SpriteTypeId;

protected:
    bool awaitsAutoPlay() const override { return _autoPlay >= 0 && !_hadFirstFrame; }

private:
    engine::Color32 _tint = white();
    int _autoPlay = -1;
    bool _hadFirstFrame = false;
};

}  // namespace quern
