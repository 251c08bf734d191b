/*
 * Builds a panel as a mesh of nine quads and keeps it in step with its grid, size and anchor.
 * `setup` assigns the material and the triangles, `updateMesh` places the 36 vertices and
 * `updateUvs` gives them the grid's texture coordinates. Those coordinates depend on the grid
 * alone, so a new size, anchor or edge scale rebuilds only the vertices. `updateMesh` also stores
 * the outer box that `getBounds2` reports.
 */
#include "quern/render/scale9_quad.h"

#include "quern/render/layer_scale.h"

namespace quern {

namespace {

// The centre is part 4 in the order of `scale9Grid::cornersOf`, at four corners to a part.
constexpr int firstCenterVertex = 16;

/// How far the panel moves on one axis so that the anchor lies inside the border.
float insideShift(rectangleAnchor2 anchor, rectangleAnchor2 lowSide, rectangleAnchor2 highSide, float lowBorder,
                  float highBorder) {
    // With a left anchor and a left border 10 wide the shift is -10, which moves that border out
    // past the anchor point.
    if (rectangleAnchorHelper2::hasAnchor(anchor, lowSide)) return -lowBorder;
    return rectangleAnchorHelper2::hasAnchor(anchor, highSide) ? highBorder : 0;
}

}  // namespace

void scale9Quad::describe(engine::TypeBuilder<scale9Quad>& type) {
    type.base<componentExtended>()
        .alias("Scale9Quad")
        .field("grid", &scale9Quad::_grid)
        .field("size", &scale9Quad::_size)
        .field("anchor", &scale9Quad::_rectAnchor)
        .field("z", &scale9Quad::_z)
        .field("tint", &scale9Quad::_tint)
        .field("edgeScale", &scale9Quad::_edgeScale)
        .field("edgeExpandMin", &scale9Quad::_edgeExpandMin)
        .field("edgeExpandMax", &scale9Quad::_edgeExpandMax)
        .field("anchorInside", &scale9Quad::_anchorInside)
        .field("hideCenter", &scale9Quad::_hideCenter);
}

void scale9Quad::setGrid(Handle<scale9Grid> grid) {
    _grid = std::move(grid);
    // While there is no renderer the material has to wait; `setup` assigns it then.
    if (_grid && _renderer) _renderer->setSharedMaterial(_grid->Material);
    updateMesh();
    updateUvs();
}

void scale9Quad::setSize2(Vector2 size) {
    _size = size;
    updateMesh();
}

void scale9Quad::setEdgeScale(Vector2 scale) {
    _edgeScale = scale;
    updateMesh();
}

void scale9Quad::setAnchor(rectangleAnchor2 anchor) {
    if (std::exchange(_rectAnchor, anchor) != anchor) updateMesh();
}

void scale9Quad::setSizeAnchor(Vector2 size, rectangleAnchor2 anchor) {
    // Stored directly and not through `setAnchor`, so that the mesh is rebuilt once and not twice.
    _rectAnchor = anchor;
    setSize2(size);
}

void scale9Quad::flip() {
    setAnchor(rectangleAnchorHelper2::getFlippedHorizontal(_rectAnchor));
}

void scale9Quad::setup() {
    tintedMesh::setup();
    if (_grid) _renderer->setSharedMaterial(_grid->Material);
    // The indices suit every size and grid, so `updateMesh` need not touch them.
    mesh().setTriangles(scale9Grid::createQuadTriangles(scale9Grid::partCount));
}

aabb2 scale9Quad::anchoredBox(const aabb2& borders) const {
    using enum rectangleAnchor2;

    aabb2 box;
    rectangleAnchorHelper2::getRectMinMax(_rectAnchor, 0, 0, _size.x, _size.y, box.min.x, box.max.x, box.min.y,
                                          box.max.y);
    if (_anchorInside) {
        box.move({insideShift(_rectAnchor, left, right, borders.min.x, borders.max.x),
                  insideShift(_rectAnchor, bottom, top, borders.min.y, borders.max.y)});
    }
    return box;
}

void scale9Quad::updateMesh() {
    if (!_grid) return;
    engine::Mesh& target = mesh();

    const Rect& pixels = _grid->Borders;
    // Turns border pixels into world units: 20 pixels at an edge scale of 0.5 and a layer scale of
    // 2 make 20 units.
    const Vector2 scale = _edgeScale * layerScaleOrOne(layer());
    const aabb2 borders(pixels.xMin() * scale.x, pixels.yMin() * scale.y, pixels.xMax() * scale.x,
                        pixels.yMax() * scale.y);
    const aabb2 box = anchoredBox(borders);
    _min = box.min + _edgeExpandMin;
    _max = box.max + _edgeExpandMax;

    // A panel from 0 to 100 with borders of 10 and 20 is cut at 0, 10, 80 and 100. The centre
    // takes what the borders leave, so the size should be at least their sum.
    const aabb2 inner(_min + borders.min, _max - borders.max);
    auto corners =
        scale9Grid::cornersOf({_min.x, inner.min.x, inner.max.x, _max.x}, {_min.y, inner.min.y, inner.max.y, _max.y});
    // With its four corners on one point the centre has no area, while the vertex count still
    // matches the triangles.
    if (_hideCenter) std::fill_n(corners.begin() + firstCenterVertex, 4, inner.min);

    std::ranges::transform(corners, _vertices.begin(), [this](Vector2 p) { return Vector3{p.x, p.y, _z}; });
    target.setVertices(_vertices);
}

void scale9Quad::updateUvs() {
    if (!_grid || !_grid->Texture) return;

    std::array<Vector2, startVertexCount> uvs;
    _grid->assignAllUvs(uvs);
    mesh().setUv(uvs);
}

void scale9Quad::onWake() {
    componentExtended::onWake();
    setup();
}

void scale9Quad::onFirstFrame() {
    // `describe` binds the fields themselves and not their setters, so values loaded that way
    // reach the mesh here.
    updateMesh();
    updateUvs();
    updateTint();
}

}  // namespace quern
