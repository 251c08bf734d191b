#pragma once

#include <array>
#include <span>

#include "quern/engine/sprites/sprite_flags.h"
#include "quern/engine/sprites/sprite_frame_reference.h"

namespace quern {

class spriteAtlasAsset;

/// The geometry that all sprite quads share. Vertices run top left, bottom left, bottom right, top right.
namespace spriteUtils {

inline constexpr std::array<int, 6> clockwiseQuadTris{0, 3, 1, 3, 2, 1};
inline constexpr std::array<int, 6> counterClockwiseQuadTris{3, 0, 2, 0, 1, 2};

/// Four normals that face the camera.
constexpr std::array<Vector3, 4> quadNormals() {
    constexpr Vector3 towardCamera{0, 0, -1};
    return {towardCamera, towardCamera, towardCamera, towardCamera};
}

/// Writes a box's corners, moved by `offset`, as the first four vertices; z rises by `zTilt` for each unit of y.
void assignVertices(std::span<Vector3> verts, Vector3 offset, Vector2 min, Vector2 max, float zTilt);
/// Writes them flat, from `index` on.
void assignVertices(std::span<Vector3> verts, Vector3 offset, Vector2 min, Vector2 max, int index);
/// Writes a frame's own box for that size, from `start` on. The flags play no part.
void calculateVertices(std::span<Vector3> verts, int start, const spriteFrameReference& frame, spriteFlags flags,
                       Vector3 offset, Vector2 size);
/// Writes the six indexes of the quad whose vertices begin at `vertexStart`.
void generateQuadTriangles(bool clockWise, std::span<int> tris, int start, int vertexStart);

/// Reads an atlas anew and gives its sprites the new types. Throws when one of them is gone.
void reloadSpriteAtlas(const Handle<spriteAtlasAsset>& atlas);

}  // namespace spriteUtils
}  // namespace quern
