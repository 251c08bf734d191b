#pragma once

#include <memory>
#include <string_view>

#include "engine/graphics/texture.h"
#include "quern/core/grid2.h"
#include "quern/core/point_rect2.h"
#include "quern/geometry/value_types.h"
#include "quern/render/color_extensions.h"

/// Work on pictures in memory. What reaches outside a grid reads as its border value and is not written.
/// image_files.h has the file side.
namespace quern::imageExtensions {

using engine::Color32;
using engine::Handle;
using engine::Texture;
using colorGrid = iGrid2<Color32>;
/// A large picture cut into equal chunks, each an array of pixels.
using chunkedGrid = iGrid2<sharedArray<Color32>>;

// Making and copying

/// A transparent texture with sharp pixels.
Handle<Texture> createImage(int width, int height, std::string_view name = {});
inline Handle<Texture> createImage(point2 size, std::string_view name = {}) {
    return createImage(size.x, size.y, name);
}
/// A transparent grid.
std::unique_ptr<colorGrid> createMap(point2 size);
/// A copy of the grid; none for an empty one.
Handle<Texture> toTexture(const colorGrid& map);

/// A copy of the part from min up to, but without, max; at least one pixel.
Handle<Texture> getPixels(const colorGrid& map, point2 min, point2 max);
inline Handle<Texture> getPixels(const colorGrid& map, const pointRect2& rect) {
    return getPixels(map, rect.min, rect.max);
}
Handle<Texture> getPixels(const Texture& texture, point2 min, point2 max);
Handle<Texture> getPixels(const Texture& texture, const pointRect2& rect);
Handle<Texture> getPixels(const Texture& texture, const Rect& rect);

/// Fills the whole texture from the grid.
void write(const colorGrid& grid, Texture& texture, point2 gridOffset = {});
/// Copies the whole texture into the grid.
void read(colorGrid& grid, const Texture& texture, point2 gridOffset = {});
/// Turns the picture upside down.
void rotateTexture180(Texture& texture);

/// Where a pixel lies in a texture's list.
constexpr int getTextureArrayIndex(int x, int y, int textureWidth) {
    return x + y * textureWidth;
}
constexpr int getTextureArrayIndex(point2 p, int textureWidth) {
    return getTextureArrayIndex(p.x, p.y, textureWidth);
}

/// The pixels as packed ints, in a new grid or in one that takes the picture's size.
std::unique_ptr<iGrid2<int>> compileImage(const Texture& image);
void compileImage(const Texture& image, iGrid2<int>& target);
/// Writes them back. Throws std::out_of_range for a grid that is larger than the picture.
void decompileImage(Texture& image, const iGrid2<int>& source);

// Measuring. Both corners belong to an area.

/// The lowest and highest alpha; 255 and 0 when there are no pixels.
void getMinMaxAlpha(std::span<const Color32> colors, int count, std::uint8_t& min, std::uint8_t& max);
void getMinMaxAlpha(const colorGrid& map, point2 areaMin, point2 areaMax, std::uint8_t& min, std::uint8_t& max);
/// The opaque mean of the cells whose alpha is above the threshold; black when there are none.
Color32 getAvarageRgbInMapArea(const colorGrid& map, point2 min, point2 max, int alphaThreshold);
/// The same among the cells that `searchSpace` marks.
Color32 getAvarageRgbInMapArea(const colorGrid& map, point2 min, point2 max, const iGrid2<bool>& searchSpace,
                               int alphaThreshold);

// Resampling

/// A blend of the four cells nearest to a texture coordinate. Rounding down makes it up to a few units darker.
Color32 getBilinear(const colorGrid& map, float u, float v, engine::TextureWrap wrapMode);
/// The picture at another size; null for a filter that is neither point nor bilinear.
std::unique_ptr<colorGrid> getResizedMap(const colorGrid& source, point2 newSize, engine::FilterMode filter);
std::unique_ptr<colorGrid> getResizedMapBilinear(const colorGrid& source, point2 newSize);
std::unique_ptr<colorGrid> getResizedMapNearestNeighbor(const colorGrid& source, point2 newSize);
/// The slopes of the picture's brightness, in red and green.
std::unique_ptr<colorGrid> generateNormalMap(const colorGrid& source, float strength);

// Combining. The first picture gives the size.

/// Adds the colours and combines the alphas by the mode.
void addImages(const colorGrid& a, const colorGrid& b, alphaBlendMode blend, std::uint8_t alphaConstant,
               colorGrid& result);
std::unique_ptr<colorGrid> getAddImages(const colorGrid& a, const colorGrid& b, alphaBlendMode blend,
                                        std::uint8_t alphaConstant);
std::unique_ptr<colorGrid> addTextures(const Texture& a, const Texture& b, alphaBlendMode blend,
                                       std::uint8_t alphaConstant);
/// Lays one picture over another.
void blendImages(const colorGrid& topLayer, const colorGrid& baseLayer, colorGrid& result);
std::unique_ptr<colorGrid> getBlendImages(const colorGrid& topLayer, const colorGrid& baseLayer);

// Stamping the part of an overlay from its start up to, but without, its end

/// Lays it over the grid.
void writeNormalBlend(colorGrid& grid, point2 gridPosition, const colorGrid& overlay, point2 areaStart, point2 areaEnd);
/// Copies the pixels whose alpha reaches the threshold.
void writeCutout(colorGrid& grid, point2 gridPosition, const colorGrid& overlay, point2 areaStart, point2 areaEnd,
                 int alphaThreshold);
/// One of the two; throws notImplementedError for a mode that is neither `normal` nor `cutout`.
void writeBlended(colorGrid& grid, point2 gridPosition, const colorGrid& overlay, point2 areaStart, point2 areaEnd,
                  alphaBlendMode blendMode, int alphaThreshold);

/// The cutout into a chunked picture, whose chunks have rows of `chunkDivider` pixels. Gives the chunks that it may
/// have touched, or `pointRect2::expandReadyValue` when it misses.
pointRect2 writeCutoutChunked(chunkedGrid& targetGrids, point2 chunkSize, int chunkDivider, point2 targetOffset,
                              std::span<const Color32> sourceGrid, point2 sourceGridSize, point2 sourceMin,
                              point2 sourceMax, int alphaThreshold);
/// The same for a whole overlay.
void writeCutoutChunked(chunkedGrid& targetGrids, point2 chunkSize, int chunkDivider, point2 targetOffset,
                        std::span<const Color32> overlay, point2 overlaySize, int alphaThreshold);

}  // namespace quern::imageExtensions
