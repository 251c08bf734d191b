/*
 * Copies, measures, resizes and combines pictures held as grids of colours, and moves them to and
 * from textures. Small templates at the top own most of the loops: a caller hands them two corners
 * and a function for one cell, and forArea and stamp also clip to the cells that exist. Ends are
 * exclusive in forCells and stamp but inclusive in forArea, so a corner cannot pass from one to
 * the other unchanged. Nothing is remembered between calls; results go into a new grid or texture,
 * or into one that the caller passes.
 */
#include "quern/render/image_extensions.h"

#include "quern/core/not_implemented.h"
#include "quern/engine/extensions/rect_extensions.h"
#include "quern/engine/extensions/texture_extensions.h"

namespace quern::imageExtensions {

namespace colors = colorExtensions;
using plinthExtensions::getSize;
using plinthExtensions::toMap;

namespace {

/// Visits the cells from `start` up to, but without, `end`, row by row.
template <class Visit>
void forCells(point2 start, point2 end, Visit visit) {
    for (int y = start.y; y < end.y; ++y) {
        for (int x = start.x; x < end.x; ++x) visit(point2(x, y));
    }
}

/// Visits the colours of the part of min..max that lies in the map.
template <class Visit>
void forArea(const colorGrid& map, point2 min, point2 max, Visit visit) {
    // Here max belongs to the area, and adding one gives forCells its exclusive end. In a map 4
    // wide, a max.x of 9 gives last 3 and end 4; an empty map gives last -1 and end 0, so nothing
    // is visited.
    const point2 last = point2::min(max, map.size() - point2::one);
    forCells(point2::max(min, point2::zero), last + point2::one, [&](point2 p) { visit(p, map[p]); });
}

template <class ColorAt>
std::unique_ptr<colorGrid> generateMap(point2 size, ColorAt colorAt) {
    auto map = createMap(size);
    forCells({}, size, [&](point2 p) { map->set(p, colorAt(p)); });
    return map;
}

template <class Counts>
Color32 averageWhere(const colorGrid& map, point2 min, point2 max, Counts counts) {
    // Sums of 64 bits leave room for very large areas. Division drops the remainder: reds of 10
    // and 13 give 23 / 2 = 11.
    std::int64_t r = 0, g = 0, b = 0, count = 0;
    forArea(map, min, max, [&](point2 p, Color32 color) {
        if (!counts(p, color)) return;
        r += color.r;
        g += color.g;
        b += color.b;
        ++count;
    });
    if (count == 0) return Color32::black();
    return {static_cast<int>(r / count), static_cast<int>(g / count), static_cast<int>(b / count)};
}

Color32 weighted(Color32 a, Color32 b, float share) {
    return colors::add(colors::mul(a, 1 - share), colors::mul(b, share));
}

/// Steps in 16.16 fixed point, each a little long.
int nearestSource(int target, int sourceSide, int targetSide) {
    // The added 1 makes up for the remainder that the division drops. From 2 cells to 6, the bare
    // step of 21845 would take target 3 to 65535 >> 16 = 0; with 21846 it gets 65538 >> 16 = 1. On
    // a long target the excess adds up: from 1 cell to 1000, the last target gives 1, which is
    // past the end, so the caller must clamp the result.
    const std::int64_t step = (std::int64_t{sourceSide} << 16) / targetSide + 1;
    return static_cast<int>(target * step >> 16);
}

Color32 layOver(Color32 top, Color32 base) {
    // With a clear top, an opaque top or a clear base there is nothing to mix, so one colour is
    // passed on unchanged, its alpha included.
    if (top.a == 0) return base;
    return top.a == 255 || base.a == 0 ? top : colors::getBlendedLinear(base, top);
}

template <class Combine>
void stamp(colorGrid& grid, point2 gridPosition, const colorGrid& overlay, point2 areaStart, point2 areaEnd,
           Combine combine) {
    // Subtracting shift turns a grid cell into an overlay cell. With gridPosition.x -2 and an area
    // from 3 to 8, shift is -5: the loop starts at grid cell 0, reads overlay cell 5 and ends
    // before grid cell 3, so overlay cells 3 and 4 fall off the side. A negative areaStart counts
    // as 0.
    const point2 shift = gridPosition - point2::max(areaStart, point2::zero);
    const point2 end = point2::min(point2::min(areaEnd, overlay.size()) + shift, grid.size());
    forCells(point2::max(gridPosition, point2::zero), end,
             [&](point2 p) { grid[p] = combine(grid[p], overlay[p - shift]); });
}

/// Copies a block of `size` between two pixel arrays, each given from its first pixel and with its row length.
void cutOutBlock(std::span<const Color32> source, int sourceIndex, int sourceStride, const sharedArray<Color32>& chunk,
                 int chunkIndex, int chunkStride, point2 size, int alphaThreshold) {
    for (int row = 0; row < size.y; ++row, sourceIndex += sourceStride, chunkIndex += chunkStride) {
        int target = chunkIndex;
        for (const Color32 color : checkedFirst(source, sourceIndex + size.x).subspan(sourceIndex)) {
            // A pixel below the threshold leaves the chunk's own pixel, but target still moves on,
            // or the rest of the row would slide out of place.
            if (color.a >= alphaThreshold) chunk[target] = color;
            ++target;
        }
    }
}

}  // namespace

Handle<Texture> createImage(int width, int height, std::string_view name) {
    auto texture = engine::create<Texture>(width, height, engine::TextureFormat::Argb32);
    texture->setName(name);
    texture->setLinearColor(true);
    texture->setFilter(engine::FilterMode::Point);
    texture->setAnisotropy(0);
    return texture;
}

std::unique_ptr<colorGrid> createMap(point2 size) {
    return createGrid<Color32>(size);
}

Handle<Texture> toTexture(const colorGrid& map) {
    if (map.capacity() == 0) return {};

    auto texture = createImage(map.size());
    texture->setPixels(map.cells());
    return texture;
}

Handle<Texture> getPixels(const colorGrid& map, point2 min, point2 max) {
    // The size is held to the map's, not to what is left of it after min. In a map 8 wide, min.x 6
    // and max.x 12 give a texture 6 wide, whose columns from 2 on hold the border value.
    auto texture = createImage(point2::max(point2::one, point2::min(map.size(), max - min)));
    write(map, *texture, min);
    return texture;
}

Handle<Texture> getPixels(const Texture& texture, point2 min, point2 max) {
    return getPixels(*toMap(texture), min, max);
}

Handle<Texture> getPixels(const Texture& texture, const pointRect2& rect) {
    return getPixels(texture, rect.min, rect.max);
}

Handle<Texture> getPixels(const Texture& texture, const Rect& rect) {
    return getPixels(texture, plinthExtensions::getPointRect(rect));
}

void write(const colorGrid& grid, Texture& texture, point2 gridOffset) {
    // The picture is built aside and handed over whole, so each pixel is replaced, those beyond
    // the grid by its border value.
    engine::Image image(texture.width(), texture.height());
    forCells({}, getSize(texture), [&](point2 p) { image.at(p.x, p.y) = grid.getSafe(gridOffset + p); });
    texture.setPixels(image.pixels);
}

void read(colorGrid& grid, const Texture& texture, point2 gridOffset) {
    const engine::Image& image = texture.image();
    forCells({}, getSize(texture), [&](point2 p) { grid.setSafe(gridOffset + p, image.at(p.x, p.y)); });
}

void rotateTexture180(Texture& texture) {
    const std::vector<Color32>& pixels = texture.pixels();
    // Reversing the list turns both axes at once: in a 3 by 2 picture, index 0 at (0, 0) goes to
    // index 5 at (2, 1). The round brackets matter, since braces would make a list of two
    // iterators.
    texture.setPixels(std::vector(pixels.rbegin(), pixels.rend()));
}

std::unique_ptr<iGrid2<int>> compileImage(const Texture& image) {
    auto target = createGrid<int>(getSize(image));
    compileImage(image, *target);
    return target;
}

void compileImage(const Texture& image, iGrid2<int>& target) {
    // The transform below writes through begin() and makes no room itself, so the target must have
    // its size first.
    if (target.size() != getSize(image)) target.setSize(getSize(image));
    std::ranges::transform(image.pixels(), target.begin(), colors::packColor);
}

void decompileImage(Texture& image, const iGrid2<int>& source) {
    if (source.width() > image.width() || source.height() > image.height()) {
        throw std::out_of_range("The packed picture is larger than the texture.");
    }
    // An empty grid leaves the texture untouched, and a smaller one replaces only the block that
    // starts at (0, 0).
    if (source.capacity() > 0)
        image.setPixels({0, 0, source.width(), source.height()}, colors::fromIntArray(source.cells()));
}

void getMinMaxAlpha(std::span<const Color32> colors, int count, std::uint8_t& min, std::uint8_t& max) {
    // Starting from the opposite extremes lets the first pixel set both. A min above max
    // afterwards means that there was no pixel.
    min = 255;
    max = 0;
    for (const Color32 color : checkedFirst(colors, count)) {
        min = std::min(min, color.a);
        max = std::max(max, color.a);
    }
}

void getMinMaxAlpha(const colorGrid& map, point2 areaMin, point2 areaMax, std::uint8_t& min, std::uint8_t& max) {
    min = 255;
    max = 0;
    const int lastRow = std::min(areaMax.y, map.height() - 1);
    // Going row by row allows an early stop: once 0 and 255 have both been seen, no further pixel
    // can change the result. The check stands between rows, so a row that has been started is read
    // to its end.
    for (int y = std::max(areaMin.y, 0); y <= lastRow && (min > 0 || max < 255); ++y) {
        forArea(map, {areaMin.x, y}, {areaMax.x, y}, [&](point2, Color32 color) {
            min = std::min(min, color.a);
            max = std::max(max, color.a);
        });
    }
}

Color32 getAvarageRgbInMapArea(const colorGrid& map, point2 min, point2 max, int alphaThreshold) {
    // Strictly above, while the cutouts also take the threshold itself: 0 leaves out just the
    // clear cells, and -1 counts the whole area.
    return averageWhere(map, min, max, [&](point2, Color32 color) { return color.a > alphaThreshold; });
}

Color32 getAvarageRgbInMapArea(const colorGrid& map, point2 min, point2 max, const iGrid2<bool>& searchSpace,
                               int alphaThreshold) {
    return averageWhere(map, min, max,
                        [&](point2 p, Color32 color) { return color.a > alphaThreshold && searchSpace.getSafe(p); });
}

Color32 getBilinear(const colorGrid& map, float u, float v, engine::TextureWrap wrapMode) {
    // Cell centres lie at half units, hence the 0.5. In a map 4 wide, u = 0.5 gives 1.5: base 1
    // and share 0.5, halfway between cells 1 and 2.
    const Vector2 position{static_cast<float>(map.width()) * u - 0.5f, static_cast<float>(map.height()) * v - 0.5f};
    const point2 base(position.x, position.y);
    const Vector2 share = position - Vector2{base.x, base.y};

    const auto cell = [&](int dx, int dy) {
        const point2 p = base + point2(dx, dy);
        return wrapMode == engine::TextureWrap::Repeat ? map.getRepeated(p) : map.getClamped(p);
    };
    // Mixes along x in both rows, then the two results along y. With shares 0.25 and 0.5 the cells
    // weigh 0.375, 0.125, 0.375 and 0.125, which add up to 1.
    return weighted(weighted(cell(0, 0), cell(1, 0), share.x), weighted(cell(0, 1), cell(1, 1), share.x), share.y);
}

std::unique_ptr<colorGrid> getResizedMap(const colorGrid& source, point2 newSize, engine::FilterMode filter) {
    if (filter == engine::FilterMode::Point) return getResizedMapNearestNeighbor(source, newSize);
    if (filter == engine::FilterMode::Bilinear) return getResizedMapBilinear(source, newSize);
    return nullptr;
}

std::unique_ptr<colorGrid> getResizedMapBilinear(const colorGrid& source, point2 newSize) {
    // An empty source has no cell to clamp to, and a side of 0 would be divided by below.
    if (source.capacity() == 0 || newSize.x == 0 || newSize.y == 0) return createMap(newSize);

    const Vector2 step{mathr::divF(1, newSize.x), mathr::divF(1, newSize.y)};
    return generateMap(newSize, [&](point2 p) {
        return getBilinear(source, static_cast<float>(p.x) * step.x, static_cast<float>(p.y) * step.y,
                           engine::TextureWrap::Clamp);
    });
}

std::unique_ptr<colorGrid> getResizedMapNearestNeighbor(const colorGrid& source, point2 newSize) {
    // A newSize of 0 needs no check: nearestSource divides by it, but runs only for cells that
    // exist.
    if (source.capacity() == 0) return createMap(newSize);

    return generateMap(newSize, [&](point2 p) {
        return source.getClamped(nearestSource(p.x, source.width(), newSize.x),
                                 nearestSource(p.y, source.height(), newSize.y));
    });
}

std::unique_ptr<colorGrid> generateNormalMap(const colorGrid& source, float strength) {
    const auto height = [&](point2 p) { return colors::grayScale(source.getSafe(p)) * strength; };
    // Compares the neighbours on both sides; the cell's own height plays no part. Adding 1 and
    // halving moves a difference of -1..1 to 0..1: level ground gives 0.5, and 0.2 before against
    // 0.6 after gives 0.3.
    const auto slope = [&](point2 p, point2 along) {
        return mathr::percentToByte((height(p - along) - height(p + along) + 1) * 0.5f);
    };
    return generateMap(source.size(), [&](point2 p) {
        const int slopeY = slope(p, point2::north);
        return Color32(slope(p, point2::east), slopeY, 255, slopeY);
    });
}

void addImages(const colorGrid& a, const colorGrid& b, alphaBlendMode blend, std::uint8_t alphaConstant,
               colorGrid& result) {
    // Each step reads cell p before it writes it and touches no other, so result may be one of the
    // inputs.
    forCells({}, a.size(), [&](point2 p) {
        const Color32 other = b.getSafe(p);
        result.setSafe(
            p, colors::addRgb(a[p], other).withAlpha(colors::blendAlphas(a[p].a, other.a, blend, alphaConstant)));
    });
}

std::unique_ptr<colorGrid> getAddImages(const colorGrid& a, const colorGrid& b, alphaBlendMode blend,
                                        std::uint8_t alphaConstant) {
    auto result = createMap(a.size());
    addImages(a, b, blend, alphaConstant, *result);
    return result;
}

std::unique_ptr<colorGrid> addTextures(const Texture& a, const Texture& b, alphaBlendMode blend,
                                       std::uint8_t alphaConstant) {
    return getAddImages(*toMap(a), *toMap(b), blend, alphaConstant);
}

void blendImages(const colorGrid& topLayer, const colorGrid& baseLayer, colorGrid& result) {
    // Here too result may be an input. If it is a larger base, its cells beyond the top layer stay
    // as they are.
    forCells({}, topLayer.size(), [&](point2 p) { result.setSafe(p, layOver(topLayer[p], baseLayer.getSafe(p))); });
}

std::unique_ptr<colorGrid> getBlendImages(const colorGrid& topLayer, const colorGrid& baseLayer) {
    auto result = createMap(topLayer.size());
    blendImages(topLayer, baseLayer, *result);
    return result;
}

void writeNormalBlend(colorGrid& grid, point2 gridPosition, const colorGrid& overlay, point2 areaStart,
                      point2 areaEnd) {
    stamp(grid, gridPosition, overlay, areaStart, areaEnd,
          [](Color32 below, Color32 above) { return colors::getBlendedLinear(below, above); });
}

void writeCutout(colorGrid& grid, point2 gridPosition, const colorGrid& overlay, point2 areaStart, point2 areaEnd,
                 int alphaThreshold) {
    // A threshold of 0 copies all pixels of the area, the clear ones too.
    stamp(grid, gridPosition, overlay, areaStart, areaEnd,
          [=](Color32 below, Color32 above) { return above.a >= alphaThreshold ? above : below; });
}

void writeBlended(colorGrid& grid, point2 gridPosition, const colorGrid& overlay, point2 areaStart, point2 areaEnd,
                  alphaBlendMode blendMode, int alphaThreshold) {
    switch (blendMode) {
        case alphaBlendMode::normal: return writeNormalBlend(grid, gridPosition, overlay, areaStart, areaEnd);
        case alphaBlendMode::cutout:
            return writeCutout(grid, gridPosition, overlay, areaStart, areaEnd, alphaThreshold);
        default: throw notImplementedError();
    }
}

pointRect2 writeCutoutChunked(chunkedGrid& targetGrids, point2 chunkSize, int chunkDivider, point2 targetOffset,
                              std::span<const Color32> sourceGrid, point2 sourceGridSize, point2 sourceMin,
                              point2 sourceMax, int alphaThreshold) {
    const point2 sourceStart = point2::max(sourceMin, point2::zero);
    const point2 world = targetGrids.size() * chunkSize;
    const point2 start = point2::max(targetOffset, point2::zero);
    const point2 end = point2::min(targetOffset + point2::min(sourceMax, sourceGridSize) - sourceStart, world);

    const bool missesSource = sourceMin.x >= sourceGridSize.x || sourceMin.y >= sourceGridSize.y ||
                              sourceStart.x > sourceMax.x || sourceStart.y > sourceMax.y;
    // An empty grid or a chunk side of 0 makes world 0 and so returns here, before the divisions
    // by chunkSize.
    const bool missesWorld = end.x <= 0 || end.y <= 0 || start.x >= world.x || start.y >= world.y;
    if (missesSource || missesWorld) return pointRect2::expandReadyValue;

    // An end of 32 with chunks of 16 also counts chunk 2, where the size comes out as 0 and
    // nothing is copied. The cap at world - 1 keeps an end on the outer edge from naming a chunk
    // that does not exist.
    const pointRect2 chunks(start / chunkSize, point2::min(end, world - point2::one) / chunkSize);
    forCells(chunks.min, chunks.max + point2::one, [&](point2 chunk) {
        const point2 corner = chunk * chunkSize;
        // With chunks of 16, a source 20 wide at offset 10 covers 10 to 30. Chunk 0 takes 6
        // pixels, from source column 0 to its own column 10; chunk 1 takes the other 14, from
        // source column 6 to its column 0.
        const point2 from = point2::max(start, corner);
        const point2 size = point2::min(end, corner + chunkSize) - from;
        const int sourceIndex = getTextureArrayIndex(sourceStart + from - targetOffset, sourceGridSize.x);
        const int chunkIndex = getTextureArrayIndex(from - corner, chunkDivider);
        cutOutBlock(sourceGrid, sourceIndex, sourceGridSize.x, targetGrids[chunk], chunkIndex, chunkDivider, size,
                    alphaThreshold);
    });
    return chunks;
}

void writeCutoutChunked(chunkedGrid& targetGrids, point2 chunkSize, int chunkDivider, point2 targetOffset,
                        std::span<const Color32> overlay, point2 overlaySize, int alphaThreshold) {
    writeCutoutChunked(targetGrids, chunkSize, chunkDivider, targetOffset, overlay, overlaySize, {}, overlaySize,
                       alphaThreshold);
}

}  // namespace quern::imageExtensions
