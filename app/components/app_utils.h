#pragma once

#include <string_view>

#include "engine/graphics/texture.h"

namespace engine {
class Camera;
class Material;
class TextAsset;
}  // namespace engine
namespace quern {
class inputPointer2;
class spriteQuad;
}  // namespace quern

namespace tovemark::appUtils {

/// The screen's width over its height.
float aspectRatio();
/// Where a finger is, as the main camera sees it.
engine::Vector2 worldPoint(const quern::inputPointer2& pointer);

/// Sizes the quad to cover the main camera's screen, keeping its picture's shape.
void coverScreen(quern::spriteQuad& quad);
/// The same for a screen that is `inset` pixels narrower and lower.
void coverScreen(quern::spriteQuad& quad, engine::Vector2 inset, const engine::Camera& camera);
/// Makes the quad as wide as the screen.
void coverScreenX(quern::spriteQuad& quad, const engine::Camera& camera);
/// The same, up to `maxscale` times its picture's width. Answers with the scale used.
float cover_screen_x_maxed(quern::spriteQuad& quad, const engine::Camera& camera, float maxscale);

/// A new texture from the bytes of a PNG or JPEG file; none when there is no file or it is no picture.
engine::Handle<engine::Texture> decodeTexture(const engine::Handle<engine::TextAsset>& file,
                                              engine::TextureFormat format = engine::TextureFormat::Rgba32,
                                              engine::TextureWrap wrap = engine::TextureWrap::Clamp);

/// Makes the picture at a resource path the material's main texture, and warns when it cannot. With `asBytes` the
/// texture is decoded anew for this material, and the one before it is destroyed.
void loadTexture(const engine::Handle<engine::Material>& material, std::string_view path, bool asBytes);

}  // namespace tovemark::appUtils
