/*
 * Measures the screen in pixels and turns camera views into pictures and rectangles. Width and
 * height are read afresh on each call, while the ratios and inverses go through once, which keeps
 * the first answer in a shared Measures. A later change of resolution therefore reaches the former
 * and not the latter.
 */
#include "vantu/ui.h"

#include "engine/assets/text_asset.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "vantu/keepbox.h"
#include "vantu/lasting.h"
#include "vantu/text_fields.h"

namespace vantu::UI {
namespace {

struct Measures {
    std::optional<float> inverseScreenWidth;
    std::optional<float> inverseScreenHeight;
    std::optional<float> aspectRatio;
    std::optional<float> idealAspectRatio;
};

// The member pointer names the slot to fill, and measure runs only while that slot is empty.
float once(std::optional<float> Measures::*which, float (*measure)()) {
    std::optional<float>& value = lasting<Measures>().*which;
    if (!value) value = measure();
    return *value;
}

float readIdealAspectRatio() {
    const auto file = engine::Resources::load<engine::TextAsset>("VantuData/GameOrientation");
    // The decoded text is a number, and any but 0 means landscape.
    const bool landscape = parse<int>(KeepboxX::DecodeFrom64(file->text())) != 0;
    engine::destroy(file);
    return landscape ? 4.0f / 3 : 3.0f / 4;
}

}  // namespace

float screenWidth() {
    return engine::Screen::size().x;
}

float screenHeight() {
    return engine::Screen::size().y;
}

float aspectRatio() {
    return once(&Measures::aspectRatio, engine::Screen::aspect);
}

float inverseScreenWidth() {
    return once(&Measures::inverseScreenWidth, [] { return 1 / screenWidth(); });
}

float inverseScreenHeight() {
    return once(&Measures::inverseScreenHeight, [] { return 1 / screenHeight(); });
}

float idealAspectRatio() {
    return once(&Measures::idealAspectRatio, readIdealAspectRatio);
}

Handle<Texture> TakeScreenShot(const Handle<Camera>& camera) {
    engine::Image image = engine::graphics::captureCamera(*camera);
    const auto picture = engine::create<Texture>(image.width, image.height, engine::TextureFormat::Rgb24);
    picture->setImage(std::move(image));
    return picture;
}

Rect FindRectFromQuad(const Transform& transform, const Camera& cameraAssigned) {
    // The orthographic size is half the view's height in units: with 1080 pixels and a size of 5,
    // one unit is 108 pixels.
    Vector2 size = transform.worldScale().xy() * (screenHeight() / (2 * cameraAssigned.orthographicSize()));
    if (transform.eulerAngles().z != 0) std::swap(size.x, size.y);
    // The position is the quad's centre, so half the size, swapped or not, leads to the lower left
    // corner.
    return {cameraAssigned.worldToScreen(transform.position()).xy() - size / 2, size};
}

}  // namespace vantu::UI
