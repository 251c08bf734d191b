/*
 * Writes the corners and triangle indexes of quads into lists that the caller owns, checking the
 * room before the first write. It also moves the sprites of a loaded atlas over to the sheet that
 * replaces it.
 */
#include "quern/render/sprite_utils.h"

#include "quern/core/shared_array.h"
#include "quern/engine/sprites/sprite_database.h"
#include "quern/render/sprite.h"

namespace quern::spriteUtils {
namespace {

template <class T>
std::span<T> checkedPart(std::span<T> list, int start, int count) {
    // The size is signed, so a list shorter than `count` gives a negative limit and even start 0
    // throws.
    if (start < 0 || start > std::ssize(list) - count) throwIndexOutOfRange(start, std::ssize(list));
    return list.subspan(start, count);
}

}  // namespace

void assignVertices(std::span<Vector3> verts, Vector3 offset, Vector2 min, Vector2 max, float zTilt) {
    auto vertex = checkedPart(verts, 0, 4).begin();
    for (const Vector2 corner : quadCorners(min, max)) {
        const float y = offset.y + corner.y;
        *vertex++ = {offset.x + corner.x, y, offset.z + y * zTilt};
    }
}

void assignVertices(std::span<Vector3> verts, Vector3 offset, Vector2 min, Vector2 max, int index) {
    // The float literal picks the tilting overload; an int 0 would call this one again without
    // end.
    assignVertices(checkedPart(verts, index, 4), offset, min, max, 0.0f);
}

void calculateVertices(std::span<Vector3> verts, int start, const spriteFrameReference& frame, spriteFlags,
                       Vector3 offset, Vector2 size) {
    const aabb2 box = frame.sheet->frames().calculateEdges(frame.index, size);
    assignVertices(verts, offset, box.min, box.max, start);
}

void generateQuadTriangles(bool clockWise, std::span<int> tris, int start, int vertexStart) {
    auto entry = checkedPart(tris, start, 6).begin();
    // Clockwise from vertex 4 this writes 4, 7, 5, 7, 6, 5.
    for (const int corner : clockWise ? clockwiseQuadTris : counterClockwiseQuadTris) *entry++ = vertexStart + corner;
}

void reloadSpriteAtlas(const Handle<spriteAtlasAsset>& atlas) {
    // Holding the old sheet through the reload keeps its address from being reused, so the
    // comparison below can't match a new sheet.
    const std::shared_ptr<spriteSheetBase> old = atlas->loadedSheet();
    atlas->reload(*spriteDatabase::singleton);

    for (const auto& shown : engine::Scene::findComponents<sprite>(true)) {
        const Handle<spriteType> type = shown->spriteType();
        if (type && type->sheet() == old.get()) shown->setType(type->id(), *atlas->loadedSheet());
    }
}

}  // namespace quern::spriteUtils
