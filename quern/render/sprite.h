#pragma once

#include <memory>

#include "quern/engine/pools/sprite_warnings.h"
#include "quern/engine/sprites/sprite_type.h"
#include "quern/render/sprite_quad.h"

namespace quern {

/// A quad that shows one frame of a sheet, at the frame's own size until a size is set. Without a type it shows
/// nothing.
class sprite : public spriteQuad, public iSprite, public iSpriteTypeUser {
public:
    /// Whether a name that is not found is a warning.
    static inline bool& printWarnings = printSpriteWarnings;

    static void describe(engine::TypeBuilder<sprite>& type);
    static bool validId(std::string_view id) { return !id.empty(); }

    const Handle<quern::spriteType>& spriteType() const final { return _spriteType; }
    /// Shows the type of that name. False, and no change, when no loaded atlas has it.
    virtual bool setType(std::string_view name);
    /// Shows a type's static frame. These throw when there is no type.
    void setType(Handle<quern::spriteType> type) override;
    void setType(std::string_view id, const spriteSheetBase& sheet);
    void revertToStatic() { setFrameInternal(_spriteType->staticFrame()); }

    spriteFrameReference frame() const final { return _frame; }
    void setFrame(const spriteFrameReference& frame) final;
    /// The same, also when it shows that frame already.
    void setFrameInternal(const spriteFrameReference& frame);

    /// Multiplies the frame's own size.
    Vector2 scale() const { return _scale; }
    void setScale(Vector2 scale);
    /// The size of the sheet's whole texture in world units.
    Vector2 atlasScale() const { return _atlasScale; }
    /// The static frame's size in world units; the present size without a type.
    Vector2 originalSize() const;
    point2 sizePixels() const override;
    /// Fixes the size so that the frame's longer side is `max`.
    void setSize(float max);
    using spriteQuad::setSize;

    /// Which of its atlas's materials it draws with.
    std::uint8_t materialIndex() const { return _materialIndex; }
    void setMaterialIndex(std::uint8_t index);
    Handle<engine::Material> material() const { return renderer()->sharedMaterial(); }
    void setMaterial(Handle<engine::Material> material) { renderer()->setSharedMaterial(std::move(material)); }

    /// Take the size, unless it is fixed, and the texture coordinates from the frame. They do not rebuild.
    virtual void updateSize();
    virtual void updateUVs();
    void updateScissors() override { updateQuad(); }
    void updateAnimatedProperties() override;
    void setup(bool useNonSharedMesh) override;
    /// The skew is the sheet's, not the one given.
    void updateQuad(float zSkew = 0) override;

    void cloneProperties(const spriteBase& other) override;
    void onCreated(iCloneable* source) override;
    void clone(iCloneable* source) override;
    void onCloned() override;
    xmlNode toXml() const override;
    void fromXml(const xmlNode& node) override;

protected:
    /// The type that a source shows, when it is a sprite.
    static Handle<quern::spriteType> typeShownBy(const iCloneable* source);

    bool hasFrame() const { return !_frame.isNull(); }

    Handle<quern::spriteType> _spriteType;
    spriteFrameReference _frame;

private:
    void storeType(Handle<quern::spriteType> type);
    void applySheetMaterial();
    Vector2 naturalSize() const { return engine::scale(engine::scale(_scale, _atlasScale), _frame.uvSize()); }

    std::shared_ptr<spriteSheetBase> _sheet;  ///< Keeps its type and frames alive when the atlas lets go of them.
    Vector2 _scale{1, 1};
    Vector2 _atlasScale{1, 1};
    std::uint8_t _materialIndex = 0;
    bool _wasCut = false;
};

}  // namespace quern
