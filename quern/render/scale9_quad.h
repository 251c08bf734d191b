#pragma once

#include "quern/render/object2d.h"
#include "quern/render/scale9_grid.h"
#include "quern/render/tinted_mesh.h"

namespace quern {

/// A panel of any size whose borders keep their width. Every setter shows at once.
class scale9Quad : public tintedMesh, public iObject2D {
public:
    static void describe(engine::TypeBuilder<scale9Quad>& type);

    scale9Quad() : tintedMesh(engine::Color32::white()) {}

    /// With none, the panel stays as it was.
    const Handle<scale9Grid>& grid() const { return _grid; }
    void setGrid(Handle<scale9Grid> grid);

    Vector2 size2() const override { return _size; }
    void setSize2(Vector2 size) override;
    void setWidth(float width) { setSize2({width, _size.y}); }
    void setHeight(float height) { setSize2({_size.x, height}); }
    /// A factor on the widths of the borders.
    Vector2 edgeScale() const { return _edgeScale; }
    void setEdgeScale(Vector2 scale);
    /// Where on the panel its object lies.
    rectangleAnchor2 anchor() const { return _rectAnchor; }
    void setAnchor(rectangleAnchor2 anchor);
    virtual void setSizeAnchor(Vector2 size, rectangleAnchor2 anchor);
    /// Moves the anchor to the other side; the picture is not mirrored.
    void flip() override;

    /// Ignores rotation and scale.
    aabb2 getBounds2() const override { return {position2() + _min, position2() + _max}; }

    void setup() override;
    /// Writes the vertices, or the texture coordinates.
    void updateMesh();
    void updateUvs();

    void onWake() override;
    void onFirstFrame() override;

protected:
    /// The panel around its object, before the edges are moved. `borders` holds the four widths.
    virtual aabb2 anchoredBox(const aabb2& borders) const;

private:
    Handle<scale9Grid> _grid;
    Vector2 _size{10, 10};
    rectangleAnchor2 _rectAnchor = rectangleAnchor2::center;
    float _z = 0;
    Vector2 _edgeScale{1, 1};
    Vector2 _edgeExpandMin;      ///< Added to the left and bottom edges.
    Vector2 _edgeExpandMax;      ///< Added to the right and top edges.
    bool _anchorInside = false;  ///< The anchor lies on the inner side of the borders.
    bool _hideCenter = false;
    Vector2 _min;
    Vector2 _max;
};

/// A panel that is centred on its object whatever its anchor.
class scale9_quad : public scale9Quad {
public:
    void setSizeAnchor(Vector2 size, rectangleAnchor2) override { setSize2(size); }

protected:
    aabb2 anchoredBox(const aabb2&) const override { return aabb2(size2()); }
};

}  // namespace quern
