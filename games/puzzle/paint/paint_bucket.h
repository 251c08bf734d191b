#pragma once

#include "games/puzzle/paint/flood_fill_buffers.h"
#include "games/puzzle/paint/paint_canvas.h"

namespace tovemark {

/// A picture's fill reference as it lies on a canvas.
struct placedPicture {
    bool contains(quern::point2 q) const { return q.x >= 0 && q.y >= 0 && q.x < pixels.width && q.y < pixels.height; }

    const engine::Image& pixels;
    quern::point2 offset;  ///< The canvas pixel under its bottom left one.
};

/// The fills. `p` is a pixel of the canvas and `q` one of the picture. The caller uploads.
class paintBucket {
public:
    /// A reference pixel below `AlphaThresh` is empty space, and one above `AThresh` is solid.
    static constexpr std::uint8_t AThresh = quern::mathr::percentToByte(0.8f);
    static constexpr std::uint8_t AlphaThresh = quern::mathr::percentToByte(0.1f);
    /// Every fill by colour paints the faint pixels, from `MiniThresh` up to half opaque.
    static constexpr std::uint8_t MiniThresh = quern::mathr::percentToByte(0.01f);
    /// The largest sum of differences in red, green and blue that counts as one region of a colour map.
    static constexpr int DiffThresh = 51;

    /// `capacity` is the number of runs and seeds to begin with.
    paintBucket(paintCanvas& canvas, int capacity) : _canvas(canvas), _fillBuffers(canvas.grid().size(), capacity) {}

    /// Paints what hangs together with `p` and has about its colour, as far as `areaMax`.
    void fillRegion(quern::point2 p, quern::point2 areaMax, engine::Color32 color);
    /// Paints every region of `q`'s colour, wherever it lies. True when `q` is empty space.
    bool fillByColor(const placedPicture& picture, quern::point2 q, engine::Color32 color);
    /// Paints from `q` as far as the opaque lines. True when that reaches the picture's border.
    bool fillInsideLines(const placedPicture& picture, quern::point2 q, engine::Color32 color);
    /// Paints under all of the picture that is not solid.
    void fillBehind(const placedPicture& picture, engine::Color32 color);
    /// Paints around the picture's rectangle, up to but without `areaMax`.
    void fillAround(const placedPicture& picture, quern::point2 areaMax, engine::Color32 color) {
        fillAround(picture, picture.offset.y + picture.pixels.height, areaMax, color);
    }
    /// The same with the rectangle's top row, exclusive, given apart.
    void fillAround(const placedPicture& picture, int top, quern::point2 areaMax, engine::Color32 color);

private:
    void paintRuns(quern::point2 offset, engine::Color32 color);

    paintCanvas& _canvas;
    floodFillBuffers _fillBuffers;
};

}  // namespace tovemark
