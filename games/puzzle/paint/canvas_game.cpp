/*
 * Turns pointer movement into brush stamps on a pixel canvas that this class owns. buildCanvas has
 * to come before the first stroke, because beginStroke and the stamping methods use _canvas
 * unchecked. A stroke starts in beginStroke, which puts the pointer into the Painting state;
 * onFrame then extends the stroke of each pointer in that state. Stamps change only the canvas's
 * pixel grid, so both paths end with UpdateChangedTextures.
 */
#include "games/puzzle/paint/canvas_game.h"

#include "engine/graphics/camera.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/engine/sprites/sprite_database.h"
#include "quern/input/input_manager.h"
#include "quern/render/sprite_base.h"

namespace tovemark {

using engine::Vector2;

namespace {

constexpr float stampSpacing = 6;  // World units.
constexpr float shortMove = 6;     // Screen pixels that one stamp covers.

}  // namespace

void canvasGame::describe(engine::TypeBuilder<canvasGame>& type) {
    type.base<miniGame>()
        .field("BrushTextures", &canvasGame::BrushTextures)
        .field("ColorableItems", &canvasGame::ColorableItems)
        .field("CameraConvert", &canvasGame::CameraConvert)
        .field("quadPool", &canvasGame::quadPool);
}

void canvasGame::SetPaintColor(engine::Color32 color) {
    _paintColor = color;
    for (const auto& item : ColorableItems) item->setRgb(color);
}

void canvasGame::ClearCanvas() {
    if (_canvas) _canvas->ClearCanvas();
}

void canvasGame::buildCanvas(const canvasSettings& settings) {
    // The old canvas hands its quads back before the new one borrows. The call is virtual, so a
    // derived game also drops what hangs on the old canvas.
    releaseCanvas();
    quadPool.initialize(this);
    _canvas = std::make_unique<paintCanvas>(settings, quadPool);
    SetBrushSize(_brushIndex);
}

void canvasGame::releaseCanvas() {
    // _canvas is null before release() runs, so a second call finds nothing to give back.
    if (const auto canvas = std::move(_canvas)) canvas->release();
}

void canvasGame::onDestroy() {
    releaseCanvas();
}

canvasSettings canvasGame::canvasBetween(engine::Transform& min, const engine::Transform& max, int layer,
                                         int maxWidth) {
    const quern::aabb2 bounds(min.position().xy(), max.position().xy());
    const float pixelsToWorld = quern::spriteDatabase::singleton->getCameraSetting(layer).scale();
    // A box 800 units wide at 0.5 units a pixel asks for 1600 pixels; a maxWidth of 1024 cuts that
    // to 1024. min becomes the parent of the tiles, hence the non-const reference.
    return {.width = std::min(quern::mathr::roundInt(bounds.width() / pixelsToWorld), maxWidth),
            .origin = bounds.min,
            .pixelsToWorld = pixelsToWorld,
            .parent = &min,
            .shown = bounds,
            .layer = layer};
}

void canvasGame::loadAtlas(std::string_view id) {
    if (!quern::resourceDatabase::singleton->loadSpriteAtlas(id)) {
        engine::logError("Couldn't find sheet " + std::string(id));
    }
    initializeSprites();
}

void canvasGame::unloadAtlas(std::string_view id) {
    if (quern::resourceDatabase::singleton) quern::resourceDatabase::singleton->unloadSpriteAtlas(id, true);
}

Vector2 canvasGame::toWorld(Vector2 screen) const {
    return (CameraConvert ? CameraConvert : gameCamera())->screenToWorld({screen, 0}).xy();
}

void canvasGame::beginStroke(quern::inputPointer2& pointer) {
    // A tap that never moves gets its only stamp here, since Paint(pointer) ignores a pointer that
    // stands still.
    Paint(toWorld(pointer.screenPosition()));
    _canvas->UpdateChangedTextures();
    pointer.setState(Painting);
}

void canvasGame::onFrame() {
    miniGame::onFrame();
    if (!_canvas || _paintMode != PaintMode::Brush || !quern::inputManager::singleton) return;

    for (const auto& pointer : quern::inputManager::singleton->pointers()) {
        if (pointer->state() == Painting) Paint(*pointer);
    }
}

void canvasGame::Paint(Vector2 world) {
    const engine::Image& brush = CurrentBrush();
    // Half the height serves both axes, which centres a square brush: one of 32 pixels starts 16
    // left of and 16 below the point.
    const int half = brush.height / 2;
    _canvas->stamp(brush, _canvas->GetCanvasPixel(world) - quern::point2(half, half), _paintColor);
}

void canvasGame::Paint(const quern::inputPointer2& pointer) {
    const Vector2 delta = pointer.screenDelta();
    if (std::abs(delta.x) + std::abs(delta.y) < 1) return;

    const Vector2 to = toWorld(pointer.screenPosition());
    // In the Began phase the last position is not yet part of the stroke, so outside the editor no
    // line is drawn from it.
    const bool hasTrail = pointer.touch().phase != engine::TouchPhase::Began || engine::Application::isEditor();
    // A move of (4, 4) gives 32, not above 36, and takes one stamp; (5, 4) gives 41 and draws a
    // line. Short moves thus stay clear of the division by distance.
    if (hasTrail && delta.lengthSquared() > shortMove * shortMove) {
        const Vector2 from = toWorld(pointer.lastScreenPosition());
        const float distance = (to - from).length();
        PaintLine(from, (to - from) / distance, distance, stampSpacing);
    } else {
        Paint(to);
    }
    _canvas->UpdateChangedTextures();
    onStroke(to);
}

void canvasGame::PaintLine(Vector2 origin, Vector2 direction, float distance, float step) {
    // The end point itself is left out: 20 units with step 6 stamp at 0, 6, 12 and 18. The next
    // move starts its line at that end.
    for (float along = 0; along < distance; along += step) Paint(origin + direction * along);
}

}  // namespace tovemark
