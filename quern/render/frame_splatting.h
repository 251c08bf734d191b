#pragma once

#include "quern/engine/sprites/sprite_sheet_base.h"
#include "quern/render/image_extensions.h"

namespace quern {

// Both throw for a sheet that does not keep its pixels in memory.

/// Stamps a frame into a grid. As a cutout, only its wholly opaque pixels land.
void splatFrame(const spriteSheetBase& sheet, imageExtensions::colorGrid& grid, point2 position, int frame,
                alphaBlendMode blendMode);

/// Stamps it as a cutout into a chunked picture, less the margins in `clip`. Gives the chunks that it may have touched.
pointRect2 splatFrameClippedCutout(const spriteSheetBase& sheet, imageExtensions::chunkedGrid& grids, point2 chunkSize,
                                   int chunkDivider, point2 gridOffset, const pointRect2& clip, int frame);

}  // namespace quern
