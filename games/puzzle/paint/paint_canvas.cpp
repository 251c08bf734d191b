/*
 * Keeps the painting as a grid of colours and mirrors it into one texture for each tile. SetPixel
 * and fill write the grid and mark the tiles they touch in _canvasesChanged; UpdateChangedTextures
 * uploads the marked tiles and takes the marks away. ClearCanvas instead writes grid and textures
 * together. Quads and textures are given up in release(), which the owner has to call.
 */
#include "games/puzzle/paint/paint_canvas.h"

#include <array>

#include "quern/render/sprite_quad.h"

namespace tovemark {

using engine::Color32;
using engine::Vector2;
using quern::point2;

// The members size one another, so their declaration order matters. A grid of 1024 by 1024 gives
// 16 by 16 tiles, with one change flag each.
paintCanvas::paintCanvas(const canvasSettings& settings, quern::poolReference& quads)
    : _settings(settings),
      _grid(quern::mathr::closestNextPowerOfTwo(std::max(settings.width, 1)), CanvasHeight),
      _canvas(_grid.size() / SubSize, SubSize),
      _canvasesChanged(_canvas.size()) {
    for (int i = 0; i < _canvas.capacity(); ++i) addTile(_canvas.fromIndex(i), quads);
    ClearCanvas();
}

void paintCanvas::addTile(point2 tile, quern::poolReference& quads) {
    const auto texture = engine::create<engine::Texture>(SubSize, SubSize, engine::TextureFormat::Argb32);
    texture->setFilter(_settings.filter);
    // Hidden tiles get a texture as well, because upload and ClearCanvas use the texture of any
    // tile without asking whether it is shown.
    _canvas.set(tile, texture);

    const float side = SubSize * _settings.pixelsToWorld;
    const Vector2 corner = Vector2{tile.x, tile.y} * side;
    // Only the upper right corner is tested, which suffices when the box starts at the origin.
    // With tiles 32 units wide and a box of 100, those ending at 32, 64 and 96 are shown and the
    // one ending at 128 is not.
    if (_settings.shown && !_settings.shown->contains(_settings.origin + corner + Vector2{side, side})) return;

    const Handle<quern::iPooled> lent = quads.GetObject();
    if (!lent) return;
    // The canvas is built while its game is hidden, when the pool would take an unreserved quad for free.
    lent->setReserved(true);
    _canvasQuads.push_back(lent);

    const auto quad = lent->sceneObject().getComponent<quern::spriteQuad>();
    quad->transform().setParent(_settings.parent, false);
    quad->transform().setLocalPosition({corner, 0});
    quad->setLayer(_settings.layer);
    quad->setSizeAnchor({side, side}, quern::rectangleAnchor2::bottomLeft);
    quad->renderer()->material()->setMainTexture(texture);
    quad->setActive(true);
}

void paintCanvas::release() {
    // The list is emptied first, so that no quad is given back twice.
    for (const auto& quad : std::exchange(_canvasQuads, {})) {
        if (!quad) continue;
        quad->setReserved(false);
        quad->deSpawn();
    }
    for (const auto& texture : _canvas) engine::destroy(texture);
}

point2 paintCanvas::GetCanvasPixel(Vector2 world) const {
    // With the origin at x = -100 and 0.5 units a pixel, world x = -90 lies on pixel 20.
    const Vector2 pixel = (world - _settings.origin) / _settings.pixelsToWorld;
    return point2(pixel.x, pixel.y);
}

void paintCanvas::SetPixel(point2 pixel, Color32 color) {
    if (!_grid.contains(pixel)) return;
    _grid.set(pixel, color);
    _canvasesChanged.set(_canvas.toSector(pixel), true);
}

void paintCanvas::fill(quern::pointRect2 area, Color32 color) {
    const point2 min = point2::max(area.min, point2::zero);
    const point2 max = point2::min(area.max, _grid.size());
    // An area without width must stop here, as the flag count below would still come to at least
    // one for min.x equal to max.x. One without height simply skips the loop.
    if (min.x >= max.x) return;

    for (int y = min.y; y < max.y; ++y) {
        std::fill_n(&_grid[point2(min.x, y)], max.x - min.x, color);
        const point2 first = _canvas.toSector(min.x, y);
        // Marks every tile that the row crosses: x from 60 up to 130 touches tiles 0 to 2, so
        // three flags are set.
        std::fill_n(&_canvasesChanged[first], _canvas.toSector(max.x - 1, y).x - first.x + 1, true);
    }
}

bool paintCanvas::hasColor(Color32 pixel, Color32 color) const {
    // The channel that differs most decides, and alpha is ignored. At tolerance 10 a pixel off by
    // 10 in all three channels still counts as the same.
    return std::max({std::abs(pixel.r - color.r), std::abs(pixel.g - color.g), std::abs(pixel.b - color.b)}) <=
           _settings.tolerance;
}

void paintCanvas::stamp(const engine::Image& brush, point2 corner, Color32 color) {
    for (int y = 0; y < brush.height; ++y) {
        for (int x = 0; x < brush.width; ++x) {
            const point2 pixel = corner + point2(x, y);
            const std::uint8_t cover = brush.at(x, y).a;
            if (cover == 0 || !_grid.contains(pixel)) continue;

            const Color32 below = _grid.get(pixel);
            if (cover < 255) {
                // blend is null by default, so settings used with soft-edged brushes must supply a
                // rule.
                SetPixel(pixel, _settings.blend(below, color, cover));
            } else if (!hasColor(below, color)) {
                SetPixel(pixel, color);
            }
        }
    }
}

void paintCanvas::UpdateChangedTextures() {
    for (int i = 0; i < _canvas.capacity(); ++i) {
        if (std::exchange(_canvasesChanged[i], false)) upload(_canvas.fromIndex(i));
    }
}

void paintCanvas::upload(point2 tile) {
    // One buffer serves all canvases, so two uploads must not run at the same time.
    static std::array<Color32, SubSize * SubSize> pixels;
    const point2 corner = _canvas.toWorld(tile);
    // Copied row by row, because the rows of a tile lie a whole grid width apart in memory.
    for (int y = 0; y < SubSize; ++y) std::copy_n(&_grid.get(corner.x, corner.y + y), SubSize, &pixels[y * SubSize]);
    _canvas.get(tile)->setPixels(pixels);
}

void paintCanvas::ClearCanvas(Color32 color) {
    _grid.fill(color);
    // Marks left from earlier strokes stay set; they only cause the same cleared pixels to be
    // uploaded once more.
    for (const auto& texture : _canvas) texture->fill(color);
}

}  // namespace tovemark
