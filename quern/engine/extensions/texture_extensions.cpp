/*
 * Moves pixels between textures, grids and image files, and copies textures along with their
 * sampling settings. The grid conversions share `copyPixels`, for either pixel type, and both file
 * writers share `save`, which calls the encoder passed to it.
 */
#include "quern/engine/extensions/texture_extensions.h"

#include "engine/graphics/mesh.h"
#include "engine/storage/files.h"
#include "quern/core/string_tools.h"

namespace quern::plinthExtensions {

using engine::Color;
using engine::Color32;
using engine::Texture;

namespace {

// The grid is resized before copying, because the copy itself does not check for room. Pixels go
// over in iteration order, so the grid must iterate in the texture's pixel order.
template <class Pixel>
void copyPixels(const Texture& texture, iGrid2<Pixel>& map) {
    if (map.size() != getSize(texture)) map.setSize(getSize(texture));
    std::ranges::copy(texture.pixels(), map.begin());
}

template <class Pixel>
std::unique_ptr<iGrid2<Pixel>> gridOf(const Texture& texture) {
    auto map = createGrid<Pixel>(getSize(texture));
    copyPixels(texture, *map);
    return map;
}

template <class Encode>
bool save(std::filesystem::path path, std::string_view extension, bool overwrite, const Encode& encode) {
    // A differing extension is kept and the new one appended: "a.jpg" saved as PNG becomes
    // "a.jpg.png". This comes before the existence check, which must test the final name.
    if (!stringTools::equalsAnyCase(path.extension().string(), extension)) path += extension;
    if (!overwrite && std::filesystem::exists(path)) return false;
    // Encoding happens only here, so a refused overwrite costs no encoding work.
    if (!engine::writeFile(path, encode())) throw std::runtime_error("Could not write " + path.string());
    return true;
}

int brightness(Color32 color) {
    // Adds in `int`, so the sum cannot wrap at the channel type's limit; alpha is left out.
    return color.r + color.g + color.b;
}

}  // namespace

point2 getSize(const engine::TextureBase& texture) {
    return {texture.width(), texture.height()};
}

bool contains(const engine::TextureBase& texture, point2 point) {
    // Width and height themselves are outside: the last valid x is width - 1.
    return point.x >= 0 && point.x < texture.width() && point.y >= 0 && point.y < texture.height();
}

void clear(Texture& texture, Color32 color) {
    texture.fill(color);
}

std::unique_ptr<iGrid2<Color32>> toMap(const Texture& texture) {
    return gridOf<Color32>(texture);
}

void toMap(const Texture& texture, iGrid2<Color32>& map) {
    copyPixels(texture, map);
}

std::unique_ptr<iGrid2<Color>> toMap128(const Texture& texture) {
    return gridOf<Color>(texture);
}

void toMap128(const Texture& texture, iGrid2<Color>& map) {
    copyPixels(texture, map);
}

void getMinMaxRgb(const iGrid2<Color32>& texture, Color32& min, Color32& max) {
    // These seeds remain when no pixel beats them: an empty grid gives white as min and black as
    // max. The strict comparisons below keep the first of equally dark or bright pixels.
    min = Color32::white();
    max = Color32::black();
    for (const Color32 pixel : texture) {
        if (brightness(pixel) < brightness(min)) min = pixel;
        if (brightness(pixel) > brightness(max)) max = pixel;
    }
}

engine::Handle<Texture> copy(const Texture& texture, bool linear) {
    // The copy gets mipmaps only when the source has more than one level.
    const auto twin =
        engine::create<Texture>(texture.width(), texture.height(), texture.format(), texture.mipmapCount() > 1);
    twin->setLinearColor(linear);
    copySettings(*twin, texture);
    twin->setPixels(texture.pixels());
    return twin;
}

void copySettings(engine::TextureBase& texture, const engine::TextureBase& source) {
    texture.setAnisotropy(source.anisotropy());
    texture.setFilter(source.filter());
    texture.setWrap(source.wrap());
    texture.setMipmapBias(source.mipmapBias());
}

void tryLoadPng(Texture& tex, const std::filesystem::path& file) {
    // The caller gets no sign of whether anything was loaded.
    if (const auto bytes = engine::readFile(file)) tex.decode(*bytes);
}

bool savePngToFile(const Texture& texture, std::filesystem::path path, bool overwrite) {
    return save(std::move(path), ".png", overwrite, [&] { return texture.encodePng(); });
}

bool saveJpgToFile(const Texture& texture, std::filesystem::path path, bool overwrite) {
    return save(std::move(path), ".jpg", overwrite, [&] { return texture.encodeJpeg(); });
}

void setColors(engine::Mesh& mesh, Color32 color) {
    // One entry per current vertex, so a mesh that later changes its vertex count needs another
    // call.
    mesh.setColors(std::vector<Color32>(mesh.vertexCount(), color));
}

}  // namespace quern::plinthExtensions
