/*
 * Lets a finger draw into a render texture and scores the result against `Tex1` by opacity alone.
 * `onEnable` makes the texture and starts the timed comparison, and `onDisable` ends both, so a
 * drawing does not outlast being disabled. In between, `onFrame` adds a stamp in each frame with
 * the button held, and `FindFF` writes the score to `match`.
 */
#include "vantu/tools/image_difference.h"

#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/immediate.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "vantu/input_x.h"
#include "vantu/tools/canvas.h"
#include "vantu/ui.h"

namespace vantu {
namespace {

constexpr float comparisonInterval = 2;
constexpr float fullBrushShare = 0.3f;  ///< Of the drawing's side.
constexpr int sweepChance = 4;          ///< One comparison in this many sweeps the assets that nothing uses.

}  // namespace

void FindImageDifferenceFactor::describe(TypeBuilder<FindImageDifferenceFactor>& type) {
    type.field("Tex1", &FindImageDifferenceFactor::Tex1)
        .field("tracer", &FindImageDifferenceFactor::tracer)
        .field("textureSize", &FindImageDifferenceFactor::textureSize)
        .field("AssignedCamera", &FindImageDifferenceFactor::AssignedCamera)
        .field("mat", &FindImageDifferenceFactor::mat)
        .field("drawTex", &FindImageDifferenceFactor::drawTex)
        .field("drawBrushFactor", &FindImageDifferenceFactor::drawBrushFactor)
        .action("Clear", &FindImageDifferenceFactor::Clear)
        .action("FindFF", &FindImageDifferenceFactor::FindFF);
}

float FindImageDifferenceFactor::Factor(const Texture& tex1, const Texture& tex2) {
    const auto& pixels1 = tex1.pixels();
    const auto& pixels2 = tex2.pixels();
    if (pixels1.size() != pixels2.size()) throw std::invalid_argument("The pictures differ in their number of pixels.");

    double difference = 0;
    for (std::size_t i = 0; i < pixels1.size(); ++i) difference += std::abs(pixels1[i].a - pixels2[i].a);
    // With 4 pixels, of which 2 differ by the full 255, this is 1 - 510 / 1020 = 0.5.
    return static_cast<float>(1 - difference / (255.0 * pixels1.size()));
}

void FindImageDifferenceFactor::onEnable() {
    if (!myTex) myTex = pictureOf(*sceneObject().getComponent<Renderer>());

    tracerRenTex = engine::create<RenderTexture>(textureSize, textureSize);
    tracerRenTex->setName(tracer->name() + "_RenderTexture");
    // The new texture is emptied before the tracer shows it, and `match` starts again at 0.
    Clear();
    tracer->material()->setMainTexture(tracerRenTex);
    invokeRepeating("FindFF", comparisonInterval, comparisonInterval);
    engine::Resources::sweepUnused();
}

void FindImageDifferenceFactor::onDisable() {
    cancelInvoke();
    // The handle is left empty, so `Clear` passes over the drawing while this is disabled.
    engine::destroy(std::exchange(tracerRenTex, nullptr));
    engine::Resources::sweepUnused();
}

void FindImageDifferenceFactor::Clear() {
    match = 0;
    if (tracerRenTex) tracerRenTex->fill(engine::Color32::clear());
}

void FindImageDifferenceFactor::FindFF() {
    // `Factor` throws unless `Tex1` has `textureSize` squared pixels.
    match = Factor(*Tex1, *tracerRenTex) * 100;
    if (engine::Random::range(0, sweepChance) == 0) engine::Resources::sweepUnused();
}

void FindImageDifferenceFactor::onFrame() {
    if (InputX::GetMouseButton(0)) DrawLogic();
}

void FindImageDifferenceFactor::DrawLogic() {
    const Rect area = UI::FindRectFromQuad(tracer->transform(), *AssignedCamera);
    const Vector2 finger = engine::Input::mousePosition();
    // The y share counts from the top, as the drawing context does: with the top at 300 and a
    // height of 200, a finger at 250 gives 0.25.
    const Vector2 share{(finger.x - area.xMin()) / area.width, (area.yMax() - finger.y) / area.height};

    // The defaults give 0.6 * 0.3 * 200 = 36 pixels. For a picture of 200 by 100 the stamp is then
    // 18 wide and 36 high, which looks even once the square drawing is stretched to that shape.
    const float side = drawBrushFactor * fullBrushShare * textureSize;
    const Vector2 size{side * myTex->size().y / myTex->size().x, side};

    const DrawingContext context(tracerRenTex);
    mat->setTexture("_Ref", tracerRenTex);
    engine::Immediate::drawTexture({share * textureSize - size / 2, size}, drawTex, mat);
}

}  // namespace vantu
