#pragma once

#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "quern/core/point2.h"
#include "quern/engine/pools/pooled_object.h"
#include "quern/engine/sprites/sprite_type.h"

namespace quern {
class sprite;
}

namespace tovemark {

using engine::Handle;

/// One kind of piece of a rail grid: the sides of its cell that it opens to, and its pictures. Every tile and tray
/// item of a kind shares one type, so the picture shown last and the item-table entry belong to the kind.
class RailTileType {
public:
    static void describe(engine::TypeBuilder<RailTileType>& type);

    /// Finds the pictures in the loaded sheets; one that none holds stays empty.
    void Initialize();
    /// A picture of the kind, never the same as the last when it has several. Throws without pictures.
    Handle<quern::spriteType> GetRandomSprite();
    /// `Orientation` quarter turns about z, counter-clockwise.
    engine::Quaternion GetRotation() const;
    /// The picture lies on its side, so its width and height swap on a cell.
    bool VerticalScale() const { return Orientation == 1 || Orientation == 3; }

    /// Whether a runner moving that way may enter, through the side opposite its motion.
    bool HasInConnection(quern::point2 direction) const;
    /// Whether a runner moving that way may leave, through the side it moves toward.
    bool HasOutConnection(quern::point2 direction) const;

    const std::vector<Handle<quern::spriteType>>& SpriteTypes() const { return _spriteTypes; }
    int ItemTableIndex() const { return _itemTableIndex; }
    void setItemTableIndex(int index) { _itemTableIndex = index; }

    bool Blocked = false;  ///< An obstacle, shown at its picture's own proportions.
    std::vector<std::string> Sprites;
    bool ConnectTop = false;  ///< Open to +y.
    bool ConnectBottom = false;
    bool ConnectLeft = false;  ///< Open to -x.
    bool ConnectRight = false;
    int Orientation = 0;  ///< Turns the picture only; the flags above describe the piece as it lies.
    bool Turn = false;    ///< A runner that enters along one axis leaves along the other.
    bool Dig = false;     ///< A tool that removes the piece it is dropped on, and is never placed.

private:
    std::vector<Handle<quern::spriteType>> _spriteTypes;
    int _lastSprite = -1;
    int _itemTableIndex = -1;
};

/// A pooled piece on one cell of the grid.
class RailTile : public quern::pooledObject {
public:
    static void describe(engine::TypeBuilder<RailTile>& type);

    void cacheComponents() override;

    /// Shows a picture of the type, when there is one and a sprite to show it.
    void SetType(RailTileType* type);
    RailTileType* TileType() const { return _tileType; }
    void setTileType(RailTileType* type) { _tileType = type; }
    const Handle<quern::sprite>& Sprite() const { return _sprite; }

private:
    RailTileType* _tileType = nullptr;  ///< The game's table owns the types, and never moves them.
    Handle<quern::sprite> _sprite;
};

}  // namespace tovemark
