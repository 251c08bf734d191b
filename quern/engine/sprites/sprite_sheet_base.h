#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quern/core/serialization.h"
#include "quern/engine/sprites/sprite_frame_collection.h"
#include "quern/engine/sprites/sprite_type.h"

namespace engine {
class Material;
}

namespace quern {

/// Divides axis by axis.
inline Vector2 dividedBy(Vector2 value, Vector2 divisor) {
    return {value.x / divisor.x, value.y / divisor.y};
}

class spriteAtlasAsset;

/// The loaded form of an atlas: its frames, animations and sprite types. The atlas, the sprite database and the sprites
/// that show it share it, so it outlasts an unloading or a reload for as long as a sprite needs it.
class spriteSheetBase : public engine::Object,
                        public iResource,
                        public iBinarySerializable,
                        public iXmlSerializable,
                        public std::enable_shared_from_this<spriteSheetBase> {
public:
    static constexpr int SERIALIZER_BINARY_VERSION = 1;

    const std::string& name() const override { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    std::string id() const override { return _name; }

    const spriteFrameCollection& frames() const { return _frames; }
    spriteFrameCollection& frames() { return _frames; }
    const std::vector<std::shared_ptr<spriteType>>& spriteTypes() const { return _spriteTypes; }
    const std::vector<std::shared_ptr<spriteAnimation>>& animations() const { return _animations; }
    /// Drops the sprite types, the animations and the frames.
    virtual void clear();

    Handle<spriteAtlasAsset> spriteAtlas() const;
    /// Also takes the size, and the pixels when they are kept, from the atlas's texture.
    void setSpriteAtlas(const Handle<spriteAtlasAsset>& atlas);
    /// The atlas's texture and materials.
    Handle<engine::Texture> sheetTexture() const;
    Handle<engine::Material> sheetMainMaterial() const { return getMaterial(0); }
    Handle<engine::Material> getMaterial(int index) const;
    /// In pixels.
    Vector2 textureSize() const { return _textureSize; }
    /// A copy of the texture while `keepPixelsInMemory` is set; else null.
    const iGrid2<engine::Color32>* pixels() const { return _pixels.get(); }
    /// The atlas has another texture. Only a sheet that keeps its pixels follows it.
    void updateTextureProperties(const Handle<engine::Texture>& texture);

    /// How far the quads of its sprites lean in z for each unit of y.
    float zSkew() const { return _zSkew; }
    void setZSkew(float skew) { _zSkew = skew; }

    spriteFrameReference toReference(int index) { return {index, this}; }
    /// The same for a number from a file; throws `std::out_of_range` unless it is a frame's or -1.
    spriteFrameReference checkedReference(int index);
    /// The first frame with that id, or at that pixel; else the null frame.
    spriteFrameReference findFrame(std::string_view id);
    spriteFrameReference pickFrame(point2 pixel);

    /// The first sprite type with that name, whose name ends `search`, or at that place; else none.
    Handle<spriteType> findSpriteType(std::string_view name) const;
    Handle<spriteType> findSpriteTypeEndsWith(std::string_view search) const;
    Handle<spriteType> getSprite(int index) const;
    /// Appends the sprite types whose names contain the text.
    void searchSprites(std::string_view text, bool ignoreCase, std::vector<Handle<spriteType>>& result) const;
    /// The first animation with that id, or none.
    Handle<spriteAnimation> findSpriteAnimation(std::string_view id) const;
    /// Its place among `animations`, or -1.
    int indexOfAnimation(const Handle<spriteAnimation>& animation) const;

    Vector2 toUvPosition(point2 pixel) const { return dividedBy(Vector2{pixel.x, pixel.y}, _textureSize); }
    /// The size in world units on a render layer.
    Vector2 getSizeWorld(int frame, int layer) const { return getSizeWorld(_frames.uvSizes.at(frame), layer); }
    Vector2 getSizeWorld(Vector2 uvSize, int layer) const;

    virtual xmlNode toXml() const = 0;
    virtual void fromXml(const xmlNode& node) = 0;
    /// Reads it under a name that wins over the definition's own.
    void fromXml(const xmlNode& node, const std::string& name);
    virtual void deserialized() {}

    bool keepPixelsInMemory = false;

protected:
    explicit spriteSheetBase(std::string name = "undefined") : _name(std::move(name)) {}

    /// Takes the size of the atlas's texture, if it has one, and copies or drops the pixels.
    void followAtlasTexture();

    std::string _name;
    std::vector<std::shared_ptr<spriteType>> _spriteTypes;
    std::vector<std::shared_ptr<spriteAnimation>> _animations;
    spriteFrameCollection _frames;

private:
    void followTexture(const Handle<engine::Texture>& texture);

    engine::ObjectId _atlas;  ///< Not a handle: the atlas owns the sheet, and would never be swept.
    Vector2 _textureSize;
    std::shared_ptr<iGrid2<engine::Color32>> _pixels;
    float _zSkew = 0;
};

}  // namespace quern
