/*
 * Cuts a texture into nine parts and supplies the corners and triangles for drawing them.
 * Everything rests on one numbering, row by row from the bottom left with four corners to a part,
 * so `firstCornerOf`, `cornersOf` and `createQuadTriangles` have to agree on it. The coordinates
 * are worked out anew on each call from `Texture` and `Borders`, so `Texture` must be set by then.
 */
#include "quern/render/scale9_grid.h"

#include <algorithm>
#include <optional>

#include "quern/core/shared_array.h"

namespace quern {

namespace {

/// Where a part's four corners begin among all.
std::optional<int> firstCornerOf(rectangleAnchor2 part) {
    using enum rectangleAnchor2;
    // This must be the order in which `cornersOf` fills its array: `center` has index 4, so its
    // corners begin at 16.
    constexpr std::array parts{bottomLeft, bottom, bottomRight, left, center, right, topLeft, top, topRight};

    const auto found = std::ranges::find(parts, part);
    if (found == parts.end()) return std::nullopt;
    return 4 * static_cast<int>(found - parts.begin());
}

}  // namespace

void scale9Grid::describe(engine::TypeBuilder<scale9Grid>& type) {
    type.alias("Scale9Grid")
        .field("Material", &scale9Grid::Material)
        .field("Texture", &scale9Grid::Texture)
        .field("Borders", &scale9Grid::Borders);
}

std::vector<int> scale9Grid::createQuadTriangles(int quads) {
    std::vector<int> triangles;
    // The second quad gives 4, 6, 5, 5, 6, 7. Both triangles share a diagonal and run clockwise
    // when x points right and y up.
    for (int a = 0; a < 4 * quads; a += 4) triangles.insert(triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    return triangles;
}

std::array<Vector2, 4 * scale9Grid::partCount> scale9Grid::cornersOf(const cuts& columns, const cuts& rows) {
    std::array<Vector2, 4 * partCount> corners;
    for (int part = 0; part < partCount; ++part) {
        // Corner 2 of part 5, the right end of the middle row, takes `columns[2]` and `rows[2]`:
        // its top left.
        for (int corner = 0; corner < 4; ++corner)
            corners[4 * part + corner] = {columns[part % 3 + corner % 2], rows[part / 3 + corner / 2]};
    }
    return corners;
}

Vector2 scale9Grid::textureSizeScale() const {
    return {mathr::divF(1, Texture->width()), mathr::divF(1, Texture->height())};
}

aabb2 scale9Grid::getUvs(rectangleAnchor2 part) const {
    std::vector<Vector2> corners;
    assignUvs(corners, part);
    return corners.empty() ? aabb2::zero : aabb2(corners.front(), corners.back());
}

void scale9Grid::assignUvs(std::vector<Vector2>& list, rectangleAnchor2 part) const {
    // Checked before the list grows, so that an anchor without a part adds no blank entries.
    if (!firstCornerOf(part)) return;

    const int start = static_cast<int>(list.size());
    list.resize(start + 4);
    assignUvs(list, start, part);
}

void scale9Grid::assignUvs(std::span<Vector2> array, int startIndex, rectangleAnchor2 part) const {
    const std::optional<int> first = firstCornerOf(part);
    if (!first) return;
    if (startIndex < 0) throwIndexOutOfRange(startIndex, std::ssize(array));

    // The temporary array from `allUvs` lives until the end of this statement, so the iterator
    // into it stays valid.
    std::copy_n(allUvs().begin() + *first, 4, checkedFirst(array, startIndex + 4).begin() + startIndex);
}

void scale9Grid::assignAllUvs(std::span<Vector2> array) const {
    std::ranges::copy(allUvs(), checkedFirst(array, 4 * partCount).begin());
}

void scale9Grid::onFieldsSet() {
    if (!Texture && Material) Texture = Material->mainTexture();
}

std::array<Vector2, 4 * scale9Grid::partCount> scale9Grid::allUvs() const {
    const Vector2 size = Texture->size();
    // On a texture 100 wide, borders of 20 and 30 put the cuts at 0, 0.2, 0.7 and 1.
    return cornersOf({0, Borders.xMin() / size.x, 1 - Borders.xMax() / size.x, 1},
                     {0, Borders.yMin() / size.y, 1 - Borders.yMax() / size.y, 1});
}

}  // namespace quern
