/*
 * Helpers that fit quads to an orthographic camera's screen and put pictures on materials. The
 * sizing functions share screenSize and pictureSize and differ in how they choose the scale.
 * Textures decoded from bytes belong to whoever asked for them, and loadTexture destroys the one
 * it replaces.
 */
#include "app/components/app_utils.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/platform/log.h"
#include "quern/input/input_pointer2.h"
#include "quern/render/sprite_quad.h"

namespace tovemark::appUtils {

using engine::Resources;
using engine::Texture;
using engine::Vector2;

namespace {

/// The screen, less an inset in pixels, in world units.
Vector2 screenSize(const engine::Camera& camera, Vector2 inset = {}) {
    // The orthographic size is half the screen's height. At 1000 by 500 pixels and size 5 a pixel
    // is 0.02 units, so an inset of 100 by 0 leaves 18 by 10.
    const Vector2 pixels{camera.pixelWidth(), camera.pixelHeight()};
    return (pixels - inset) * (2 * camera.orthographicSize() / pixels.y);
}

Vector2 pictureSize(quern::spriteQuad& quad) {
    const auto& material = quad.renderer()->sharedMaterial();
    // Without a texture the quad's present size stands in for the picture's shape.
    return material && material->mainTexture() ? material->mainTexture()->size() : quad.size2();
}

}  // namespace

float aspectRatio() {
    // Converted before dividing, as whole numbers would turn 1920 / 1080 into 1.
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

Vector2 worldPoint(const quern::inputPointer2& pointer) {
    return engine::Camera::main()->screenToWorld(pointer.screenPosition()).xy();
}

void coverScreen(quern::spriteQuad& quad) {
    coverScreen(quad, {}, *engine::Camera::main());
}

void coverScreen(quern::spriteQuad& quad, Vector2 inset, const engine::Camera& camera) {
    const Vector2 screen = screenSize(camera, inset);
    const Vector2 picture = pictureSize(quad);
    // The larger scale leaves no gap: on a 20 by 10 screen a 400 by 400 picture takes 0.05 and not
    // 0.025, and becomes 20 by 20.
    quad.setSize2(picture * std::max(screen.x / picture.x, screen.y / picture.y));
}

void coverScreenX(quern::spriteQuad& quad, const engine::Camera& camera) {
    quad.setSize2(Vector2{screenSize(camera).x, quad.size2().y});
}

float cover_screen_x_maxed(quern::spriteQuad& quad, const engine::Camera& camera, float maxscale) {
    const float width = pictureSize(quad).x;
    // With a width of 400, a screen of 20 and a maxscale of 0.04, the quad ends up 16 wide instead
    // of 20.
    const float scale = std::min(screenSize(camera).x / width, maxscale);
    quad.setSize2(Vector2{width * scale, quad.size2().y});
    return scale;
}

engine::Handle<Texture> decodeTexture(const engine::Handle<engine::TextAsset>& file, engine::TextureFormat format,
                                      engine::TextureWrap wrap) {
    const auto texture = engine::create<Texture>(2, 2, format);
    texture->setWrap(wrap);
    if (file && texture->decode(file->bytes())) return texture;
    engine::destroy(texture);  // Nothing holds it, and a sweep keeps what was made in code.
    return nullptr;
}

void loadTexture(const engine::Handle<engine::Material>& material, std::string_view path, bool asBytes) {
    if (!material) return engine::logWarning("null material.");
    if (!asBytes) {
        const auto texture = Resources::load<Texture>(path);
        return texture ? material->setMainTexture(texture) : engine::logWarning("Unable to load " + std::string(path));
    }
    const auto file = Resources::load<engine::TextAsset>(path);
    // Handles a missing file as well as bad bytes, so one check below covers both.
    const auto texture = decodeTexture(file, engine::TextureFormat::Argb32);
    if (!texture) return engine::logWarning("Unable to load (bytes)" + std::string(path));
    // Only reached with a new texture in hand, so a failure keeps the old picture. No other
    // material may still be using the old one.
    engine::destroy(material->mainTexture());
    material->setMainTexture(texture);
    engine::destroyNow(file);
}

}  // namespace tovemark::appUtils
