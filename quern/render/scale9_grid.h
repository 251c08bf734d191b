#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/graphics/material.h"
#include "quern/geometry/aabb2.h"

namespace quern {

/// A picture cut into four corners, four edges and a centre, for panels of any size.
class scale9Grid : public engine::Asset {
public:
    /// The four lines that bound the three columns, or rows.
    using cuts = std::array<float, 4>;

    static constexpr int partCount = 9;

    static void describe(engine::TypeBuilder<scale9Grid>& type);

    /// Lists of equal entries.
    static std::vector<engine::Color32> createColors(int size, engine::Color32 fill) { return std::vector(size, fill); }
    static std::vector<Vector3> createVectors(int size, Vector3 vector) { return std::vector(size, vector); }
    /// Two triangles for each run of four vertices: bottom left, bottom right, top left, top right.
    static std::vector<int> createQuadTriangles(int quads);
    /// The corners of the nine parts in that order, row by row from the bottom left.
    static std::array<Vector2, 4 * partCount> cornersOf(const cuts& columns, const cuts& rows);

    /// Texture coordinates for each pixel.
    Vector2 textureSizeScale() const;
    /// The texture coordinates of a part; zero for an anchor that names none.
    aabb2 getUvs(rectangleAnchor2 part) const;
    /// Appends or writes the four corners of a part; nothing for an anchor that names none.
    void assignUvs(std::vector<Vector2>& list, rectangleAnchor2 part) const;
    void assignUvs(std::span<Vector2> array, int startIndex, rectangleAnchor2 part) const;
    /// Writes those of all nine.
    void assignAllUvs(std::span<Vector2> array) const;

    /// A file may leave the texture out when it is the material's.
    void onFieldsSet() override;

    engine::Handle<engine::Material> Material;
    engine::Handle<engine::Texture> Texture;
    Rect Borders;  ///< In pixels: xMin is the left one, xMax the right, yMin the bottom and yMax the top.

private:
    std::array<Vector2, 4 * partCount> allUvs() const;
};

}  // namespace quern
