#pragma once

#include <string>
#include <vector>

#include "quern/engine/sprites/sprite_animation.h"

namespace quern {

/// A named sprite of a sheet, which owns it: a static frame, a list of animations, or both.
class spriteType : public engine::Object, public iResource {
public:
    explicit spriteType(Handle<iSpriteSheet> sheet = {}) : _sheet(std::move(sheet)) {}
    explicit spriteType(std::string name, spriteFrameReference frame = {});
    spriteType(const xmlNode& node, Handle<iSpriteSheet> sheet);

    const std::string& name() const override { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    std::string id() const override { return _name; }
    const Handle<iSpriteSheet>& sheet() const { return _sheet; }

    /// Its single frame, or else the first of its first animation, or else the null frame.
    spriteFrameReference staticFrame() const;
    void clearStaticFrame() { _singleFrame = {}; }

    /// The size of the sheet's texture in pixels, and in world units on a render layer.
    Vector2 pixelsPerUV() const;
    Vector2 getTextureSizeWorld(int layer) const { return pixelsPerUV() * getSizeScale(layer); }
    /// World units for each pixel on a render layer.
    static float getSizeScale(int layer);

    const std::vector<Handle<spriteAnimation>>& animations() const { return _animations; }
    auto begin() const { return _animations.begin(); }
    auto end() const { return _animations.end(); }
    void clearAnimations();

    /// Its animations by place and by name. These throw when there is no such one.
    Handle<spriteAnimation> getAnim(int index) const { return _animations.at(index); }
    int findAnimationIndex(std::string_view name) const;
    Handle<spriteAnimation> findAnim(std::string_view name) const { return getAnim(findAnimationIndex(name)); }
    /// These give none or -1 instead.
    Handle<spriteAnimation> tryGetAnim(int index) const;
    int tryFindAnimationIndex(std::string_view name) const;
    Handle<spriteAnimation> tryFindAnim(std::string_view name) const { return tryGetAnim(tryFindAnimationIndex(name)); }

    /// The stored forms. The sheet must have read its frames and animations first.
    xmlNode toXml() const;
    void fromXml(const xmlNode& node);
    void readStaticFrame(const xmlNode& node);
    void readAnimations(const xmlNode& node);
    void writeBytes(binaryWriter& writer) const;
    void readBytes(binaryReader& reader, const Handle<iSpriteSheet>& sheet);

private:
    void startAnimationList();

    std::string _name;
    std::vector<Handle<spriteAnimation>> _animations;
    bool _hasAnimationList = false;
    spriteFrameReference _singleFrame;
    Handle<iSpriteSheet> _sheet;
};

/// A component that shows a sprite type, and that a reloaded atlas must therefore reach.
class iSpriteTypeUser {
public:
    virtual ~iSpriteTypeUser() = default;

    virtual const Handle<quern::spriteType>& spriteType() const = 0;
    virtual void setType(Handle<quern::spriteType> type) = 0;
};

}  // namespace quern
