#pragma once

#include "quern/engine/sprites/sprite_sheet_base.h"

namespace quern {

/// A sheet whose definition lists each frame, animation and sprite.
class spriteSheet : public spriteSheetBase {
public:
    spriteSheet() = default;
    explicit spriteSheet(const Handle<spriteAtlasAsset>& atlas) { setSpriteAtlas(atlas); }
    explicit spriteSheet(std::string name, const Handle<spriteAtlasAsset>& atlas = {});

    /// Appends the frames "<prefix>000", "<prefix>001" and so on.
    void findFrameRange(std::vector<spriteFrameReference>& result, std::string_view prefixName);

    xmlNode toXml() const override;
    void fromXml(const xmlNode& node) override;
    using spriteSheetBase::fromXml;

    /// The binary definition, without the texture unless that is asked for. Reading needs an atlas.
    void writeBytes(binaryWriter& writer, iObject*) const override { writeBytes(writer, false); }
    void writeBytes(binaryWriter& writer, bool includeTexture) const;
    std::vector<std::uint8_t> toBytes(bool includeTexture) const;
    void readBytes(binaryReader& reader, iObject* sender) override;
    void readBytes(std::span<const std::uint8_t> bytes);

private:
    void readTexture(binaryReader& reader);
    void completeFrames();
    void resolveNextAnimations();
};

}  // namespace quern
