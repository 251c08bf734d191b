/*
 * Turns a piece's scene data into pictures and tells which way a runner may pass through it.
 * Initialize has to run before a picture is asked for, since it fills the list that
 * GetRandomSprite draws from. RailTile::SetType takes its picture from the shared type, so tiles
 * of one type also share the memory of the last picture.
 */
#include "games/puzzle/rail/rail_tile.h"

#include "engine/math/random.h"
#include "quern/engine/sprites/sprite_database.h"
#include "quern/render/sprite.h"

namespace tovemark {

using quern::point2;

void RailTileType::describe(engine::TypeBuilder<RailTileType>& type) {
    type.field("Blocked", &RailTileType::Blocked)
        .field("Sprites", &RailTileType::Sprites)
        .field("ConnectTop", &RailTileType::ConnectTop)
        .field("ConnectBottom", &RailTileType::ConnectBottom)
        .field("ConnectLeft", &RailTileType::ConnectLeft)
        .field("ConnectRight", &RailTileType::ConnectRight)
        .field("Orientation", &RailTileType::Orientation)
        .field("Turn", &RailTileType::Turn)
        .field("Dig", &RailTileType::Dig);
}

void RailTileType::Initialize() {
    _itemTableIndex = -1;
    _spriteTypes.clear();
    _spriteTypes.reserve(Sprites.size());
    const auto& database = quern::spriteDatabase::singleton;
    // An id that isn't found still adds a null entry, so indices here match those of Sprites.
    for (const std::string& id : Sprites) _spriteTypes.push_back(database ? database->findSprite(id) : nullptr);
}

Handle<quern::spriteType> RailTileType::GetRandomSprite() {
    const int count = static_cast<int>(_spriteTypes.size());
    // With one picture, the redraw below would never end once index 0 had been shown.
    if (count < 2) return _spriteTypes.at(0);
    int index = _lastSprite;
    while (index == _lastSprite) index = engine::Random::range(0, count);
    _lastSprite = index;
    return _spriteTypes[index];
}

engine::Quaternion RailTileType::GetRotation() const {
    constexpr float quarterTurn = 90;
    return engine::Quaternion::fromEuler(0, 0, static_cast<float>(Orientation) * quarterTurn);
}

bool RailTileType::HasInConnection(point2 direction) const {
    // Moving up, (0, 1), enters through the bottom. If that side is closed, the x tests follow and
    // x = 0 ends in false.
    if (direction.y > 0 && ConnectBottom) return true;
    if (direction.y < 0 && ConnectTop) return true;
    if (direction.x > 0) return ConnectLeft;
    if (direction.x < 0) return ConnectRight;
    return false;
}

bool RailTileType::HasOutConnection(point2 direction) const {
    if (direction.y > 0 && ConnectTop) return true;
    if (direction.y < 0 && ConnectBottom) return true;
    if (direction.x > 0) return ConnectRight;
    if (direction.x < 0) return ConnectLeft;
    return false;
}

void RailTile::describe(engine::TypeBuilder<RailTile>& type) {
    type.base<quern::pooledObject>();
}

void RailTile::cacheComponents() {
    pooledObject::cacheComponents();
    _sprite = getComponent<quern::sprite>();
}

void RailTile::SetType(RailTileType* type) {
    _tileType = type;
    // The type is kept even without a sprite; a null type or picture leaves the old picture
    // showing.
    if (!type || !_sprite) return;
    if (const auto picture = type->GetRandomSprite()) _sprite->setType(picture);
}

}  // namespace tovemark
