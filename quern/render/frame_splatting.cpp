/*
 * Looks up a frame's rectangle in its sprite sheet and has imageExtensions copy those pixels into
 * a plain or chunked grid.
 */
#include "quern/render/frame_splatting.h"

namespace quern {

namespace {

constexpr int opaque = 255;

// Returns a reference to the sheet's pixels rather than a copy. The check throws before anything
// is written, so the target stays untouched.
const imageExtensions::colorGrid& pixelsOf(const spriteSheetBase& sheet) {
    if (!sheet.pixels()) throw std::logic_error("Can't splat frame, pixels not in main memory (only in gfx card)!");
    return *sheet.pixels();
}

}  // namespace

void splatFrame(const spriteSheetBase& sheet, imageExtensions::colorGrid& grid, point2 position, int frame,
                alphaBlendMode blendMode) {
    const pointRect2 area = sheet.frames().pixelRects.at(frame);
    imageExtensions::writeBlended(grid, position, pixelsOf(sheet), area.min, area.max, blendMode, opaque);
}

pointRect2 splatFrameClippedCutout(const spriteSheetBase& sheet, imageExtensions::chunkedGrid& grids, point2 chunkSize,
                                   int chunkDivider, point2 gridOffset, const pointRect2& clip, int frame) {
    const imageExtensions::colorGrid& pixels = pixelsOf(sheet);
    const pointRect2 area = sheet.frames().pixelRects.at(frame);
    // `clip` holds margins, not a rectangle: an area from x 10 to 30 with clip.min.x 2 and
    // clip.max.x 3 is read from 12 to 27.
    return imageExtensions::writeCutoutChunked(grids, chunkSize, chunkDivider, gridOffset, pixels.cells(),
                                               pixels.size(), area.min + clip.min, area.max - clip.max, opaque);
}

}  // namespace quern
