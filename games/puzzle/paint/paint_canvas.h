#pragma once

#include <optional>

#include "engine/graphics/texture.h"
#include "engine/scene/transform.h"
#include "quern/core/grid2.h"
#include "quern/core/point_rect2.h"
#include "quern/engine/pools/pool_reference.h"
#include "quern/geometry/aabb2.h"

namespace tovemark {

using engine::Handle;

/// What differs between the canvases of the paint games.
struct canvasSettings {
    /// Mixes paint into a pixel that a brush covers only partly.
    using blendRule = engine::Color32 (*)(engine::Color32 below, engine::Color32 paint, std::uint8_t cover);

    int width = 1024;                   ///< In pixels; raised to a power of two.
    engine::Vector2 origin;             ///< Where pixel (0, 0) lies in the world.
    float pixelsToWorld = 1;            ///< World units a pixel.
    Handle<engine::Transform> parent;   ///< Holds the tiles, and stands at the origin.
    std::optional<quern::aabb2> shown;  ///< Tiles that reach beyond this box are not shown.
    int layer = 0;
    engine::FilterMode filter = engine::FilterMode::Point;
    engine::Color32 blank = engine::Color32::white();
    blendRule blend = nullptr;
    int tolerance = 10;  ///< A pixel this near to the paint in every channel has that colour already.
};

/// A grid of pixels, shown as square tiles so that a stroke uploads only those it touched. Row 0 is the bottom.
/// Writes outside the grid are skipped, and none shows before `UpdateChangedTextures`.
class paintCanvas {
public:
    static constexpr int CanvasHeight = 1024;
    static constexpr int SubSize = 64;

    /// Borrows a quad for each shown tile from the pool. Throws for a width that ends below one tile.
    paintCanvas(const canvasSettings& settings, quern::poolReference& quads);

    /// Gives the quads back and destroys the textures.
    void release();

    int CanvasWidth() const { return _grid.width(); }
    const quern::gridSquared2<engine::Color32>& grid() const { return _grid; }
    /// The pixel under a point of the world.
    quern::point2 GetCanvasPixel(engine::Vector2 world) const;
    /// The texture of the tile that holds a pixel.
    Handle<engine::Texture> GetCanvas(quern::point2 pixel) const { return _canvas.get(_canvas.toSector(pixel)); }

    void SetPixel(quern::point2 pixel, engine::Color32 color);
    /// Paints from `area.min` up to, but without, `area.max`.
    void fill(quern::pointRect2 area, engine::Color32 color);
    /// Paints through a brush's alpha, with its bottom left pixel at `corner`.
    void stamp(const engine::Image& brush, quern::point2 corner, engine::Color32 color);
    /// Hands the changed tiles to their textures.
    void UpdateChangedTextures();

    /// Makes all of it blank, or one colour, at once.
    void ClearCanvas() { ClearCanvas(_settings.blank); }
    void ClearCanvas(engine::Color32 color);

private:
    void addTile(quern::point2 tile, quern::poolReference& quads);
    void upload(quern::point2 tile);
    bool hasColor(engine::Color32 pixel, engine::Color32 color) const;

    canvasSettings _settings;
    quern::gridSquared2<engine::Color32> _grid;
    quern::sectorGridSquared2<Handle<engine::Texture>> _canvas;
    quern::gridSquared2<bool> _canvasesChanged;
    std::vector<Handle<quern::iPooled>> _canvasQuads;
};

}  // namespace tovemark
