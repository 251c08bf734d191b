#pragma once

// Textures as pixel grids, copies and files.

#include <filesystem>
#include <memory>

#include "engine/graphics/texture.h"
#include "quern/core/grid2.h"

namespace engine {
class Mesh;
}

namespace quern::plinthExtensions {

point2 getSize(const engine::TextureBase& texture);
bool contains(const engine::TextureBase& texture, point2 point);
void clear(engine::Texture& texture, engine::Color32 color);

/// The texture's pixels as a new grid, or written into one that takes the texture's size.
std::unique_ptr<iGrid2<engine::Color32>> toMap(const engine::Texture& texture);
void toMap(const engine::Texture& texture, iGrid2<engine::Color32>& map);
std::unique_ptr<iGrid2<engine::Color>> toMap128(const engine::Texture& texture);
void toMap128(const engine::Texture& texture, iGrid2<engine::Color>& map);

/// The first darkest and the first brightest pixel, by the sum of red, green and blue.
void getMinMaxRgb(const iGrid2<engine::Color32>& texture, engine::Color32& min, engine::Color32& max);

engine::Handle<engine::Texture> copy(const engine::Texture& texture, bool linear);
/// Takes over how the source is sampled.
void copySettings(engine::TextureBase& texture, const engine::TextureBase& source);

/// Decodes a PNG or JPEG file into the texture; leaves it alone when that fails.
void tryLoadPng(engine::Texture& tex, const std::filesystem::path& file);

/// Writes the picture, adding the extension when it is missing. False when the file exists and `overwrite` is off;
/// throws when it cannot be written.
bool savePngToFile(const engine::Texture& texture, std::filesystem::path path, bool overwrite);
bool saveJpgToFile(const engine::Texture& texture, std::filesystem::path path, bool overwrite);

/// Gives every vertex that colour.
void setColors(engine::Mesh& mesh, engine::Color32 color);

}  // namespace quern::plinthExtensions
