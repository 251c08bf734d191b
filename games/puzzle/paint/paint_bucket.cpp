/*
 * Fills parts of a canvas, guided by the canvas's own colours or by a picture's reference image.
 * Fills that follow connected cells collect runs in _fillBuffers, which paintRuns then paints;
 * each resets the buffers first, because they share them. The others go through paintWhere, which
 * judges every reference pixel by itself, connected or not, or paint plain rectangles.
 */
#include "games/puzzle/paint/paint_bucket.h"

#include "quern/core/flood_fill2.h"

namespace tovemark {

using engine::Color32;
using quern::point2;

namespace {

constexpr int halfOpaque = 128;

int rgbDistance(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// Takes the colours near one.
struct ColorFill final : quern::iEvaluator<Color32> {
    static constexpr int Threshold = 70;

    explicit ColorFill(Color32 reference) : Ref(reference) {}
    // Compares with the seed's colour and not with the neighbour's, so a fill cannot creep along a
    // gradient. From white, (235, 230, 230) differs by 20 + 25 + 25 = 70 and is just taken.
    bool evaluate(const Color32& value) const override { return value == Ref || rgbDistance(value, Ref) <= Threshold; }

    Color32 Ref;
};

/// Takes all but opaque lines.
struct ColorAlphaFill final : quern::iEvaluator<Color32> {
    // Soft line edges, with an alpha of 254 or less, are taken too, so the paint runs on under
    // them.
    bool evaluate(const Color32& value) const override { return value.a != 255; }
};

template <class Test>
void paintWhere(paintCanvas& canvas, const placedPicture& picture, Color32 color, Test matches) {
    for (int y = 0; y < picture.pixels.height; ++y) {
        for (int x = 0; x < picture.pixels.width; ++x) {
            if (matches(picture.pixels.at(x, y))) canvas.SetPixel(picture.offset + point2(x, y), color);
        }
    }
}

}  // namespace

void paintBucket::fillRegion(point2 p, point2 areaMax, Color32 color) {
    const auto& grid = _canvas.grid();
    // The seed's colour is read from the grid below, which needs a pixel inside it.
    if (!grid.contains(p)) return;

    point2 min, max;
    _fillBuffers.reset();
    quern::floodFill2::fill(p, point2::zero, areaMax, grid.width(), grid.height(), grid.cells(), _fillBuffers.Filled,
                            _fillBuffers.Stack, ColorFill(grid.get(p)), _fillBuffers.Lines, min, max);
    // Painting waits until all runs are known, because the search reads the same cells that it
    // changes.
    paintRuns(point2::zero, color);
}

bool paintBucket::fillByColor(const placedPicture& picture, point2 q, Color32 color) {
    if (!picture.contains(q)) return false;

    const Color32 tapped = picture.pixels.at(q.x, q.y);
    const bool isEmpty = tapped.a < AlphaThresh;
    paintWhere(_canvas, picture, color, [=](Color32 r) {
        if (isEmpty && r.a < AlphaThresh) return true;
        // From half opaque up the colour decides: with (200, 40, 40) tapped, (220, 50, 60) differs
        // by 50 and is painted.
        return r.a >= MiniThresh && (r.a < halfOpaque || rgbDistance(r, tapped) <= DiffThresh);
    });
    return isEmpty;
}

bool paintBucket::fillInsideLines(const placedPicture& picture, point2 q, Color32 color) {
    const point2 size(picture.pixels.width, picture.pixels.height);
    point2 min, max;
    _fillBuffers.reset();
    const int count =
        quern::floodFill2::fill(q, point2::zero, size, size.x, size.y, picture.pixels.pixels, _fillBuffers.Filled,
                                _fillBuffers.Stack, ColorAlphaFill(), _fillBuffers.Lines, min, max);
    paintRuns(picture.offset, color);
    // The bounds mean something only when the fill found a cell, hence the test of count.
    return count > 0 && (min.x == 0 || min.y == 0 || max.x >= size.x - 1 || max.y >= size.y - 1);
}

void paintBucket::fillBehind(const placedPicture& picture, Color32 color) {
    paintWhere(_canvas, picture, color, [](Color32 r) { return r.a <= AThresh; });
}

void paintBucket::fillAround(const placedPicture& picture, int top, point2 areaMax, Color32 color) {
    const point2 min = picture.offset;
    const point2 max(min.x + picture.pixels.width, top);
    // Four rectangles that do not overlap: below and above at full width, left and right between
    // them. With offset (100, 50), width 300 and top 450, the side pieces span x from 0 to 100 and
    // from 400 to areaMax.x, both for y from 50 to 450.
    _canvas.fill({point2::zero, {areaMax.x, min.y}}, color);
    _canvas.fill({{0, min.y}, {min.x, max.y}}, color);
    _canvas.fill({{max.x, min.y}, {areaMax.x, max.y}}, color);
    _canvas.fill({{0, max.y}, areaMax}, color);
}

void paintBucket::paintRuns(point2 offset, Color32 color) {
    for (const quern::horizontalLine2& run : _fillBuffers.Lines) {
        // xEnd belongs to the run while fill leaves out its maximum: cells 3 to 7 of row 2 become
        // (3, 2) to (8, 3).
        _canvas.fill({offset + point2(run.xStart, run.y), offset + point2(run.xEnd + 1, run.y + 1)}, color);
    }
}

}  // namespace tovemark
