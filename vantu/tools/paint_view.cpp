/*
 * Stamps a brush along the finger's path into a square render texture and, on request, shifts the
 * brush's colour from stamp to stamp. The first frame creates the picture and disables the
 * component, so an owner has to enable it afterwards. While the button is held, onFrame extends
 * the stroke, and each stamp passes through ProcessColor and GetRect before it is drawn.
 */
#include "vantu/tools/paint_view.h"

#include "engine/graphics/immediate.h"
#include "engine/graphics/material.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "vantu/input_x.h"
#include "vantu/ui.h"

namespace vantu {
namespace {

constexpr float MinOfTextureToDraw = 0.5f;  ///< Screen pixels between stamps.
constexpr int fullRed = 256;
constexpr int fullGreen = 512;
constexpr int fullBlue = 767;

// Rises from black to red at 256, then blends to green at 512 and to blue at 767. Position 384,
// for example, is 128 past red and gives about 0.498 red and 0.502 green.
Color sweepColor(int position) {
    const auto since = [position](int mark) { return (position - mark) / 255.0f; };
    if (position <= fullRed) return {since(0), 0, 0};
    if (position <= fullGreen) return {1 - since(fullRed), since(fullRed), 0};
    return {0, 1 - since(fullGreen), since(fullGreen)};
}

}  // namespace

void VantuPaintView::describe(TypeBuilder<VantuPaintView>& type) {
    type.field("PaintViewColor", &VantuPaintView::PaintViewColor)
        .field("colorMode", &VantuPaintView::_colorMode)
        .field("SpeedOfRedToBlue", &VantuPaintView::SpeedOfRedToBlue)
        .field("BrushShareOfScreenHeight", &VantuPaintView::BrushShareOfScreenHeight)
        .field("DrawBrush", &VantuPaintView::DrawBrush)
        .action("Clear", &VantuPaintView::Clear);
}

void VantuPaintView::setColorMode(ColorMode mode) {
    _colorMode = mode;
    CounterOfColor = 0;
    DoAddition = true;
    // A caller with a colour of its own must set it after this call.
    PaintViewColor->setColor(Color::white());
}

void VantuPaintView::Clear() {
    // Before the first frame there is no picture yet, and the call does nothing.
    if (PaintViewRenderTex) PaintViewRenderTex->fill(Color::white().withAlpha(0));
}

void VantuPaintView::onFirstFrame() {
    // This overwrites any brush size set earlier. A share of 0.2 and a height of 1920 give 384.
    BrushSizeNormalizedToScreenHeight = BrushShareOfScreenHeight * UI::screenHeight();
    renderTexSize = std::max(engine::Screen::width(), engine::Screen::height());
    PaintViewRenderTex = engine::create<RenderTexture>(renderTexSize, renderTexSize);
    setEnabled(false);
    Clear();
}

void VantuPaintView::onFrame() {
    if (!InputX::GetMouseButton(0)) {
        stroke.end();
        return;
    }

    const DrawingContext context(PaintViewRenderTex);
    stroke.extend(fromTop(engine::Input::mousePosition()), MinOfTextureToDraw, [this](Vector2 point) {
        // The colour advances per stamp, not per frame, so a finger at rest does not use up the
        // rainbow. The sweep also advances while erasing, though the eraser's material is then
        // used.
        ProcessColor();
        engine::Immediate::drawTexture(GetRect(point), DrawBrush, isErasing ? eraserMaterial() : PaintViewColor);
    });
}

// Both axes are stretched to the full side: on a 1080 by 1920 screen with a side of 1920, the
// point (540, 480) lands at (960, 480).
Rect VantuPaintView::GetRect(Vector2 newPos) const {
    const Vector2 share{newPos.x / UI::screenWidth(), newPos.y / UI::screenHeight()};
    return squareAround(share * renderTexSize, BrushSizeNormalizedToScreenHeight);
}

// NONE and COLORGIVEN leave the material's colour as it was last set.
void VantuPaintView::ProcessColor() {
    if (_colorMode == ColorMode::RANDOM) {
        PaintViewColor->setColor({engine::Random::value(), engine::Random::value(), engine::Random::value()});
    } else if (_colorMode == ColorMode::REDTOBLUE) {
        PaintViewColor->setColor(sweepColor(CounterOfColor));
        advanceSweep();
    }
}

void VantuPaintView::advanceSweep() {
    // Clamping makes the sweep hit its ends exactly, which the test below needs in order to turn
    // round. At speed 10 it goes 760, 767, then back to 757.
    CounterOfColor = std::clamp(CounterOfColor + (DoAddition ? SpeedOfRedToBlue : -SpeedOfRedToBlue), 0, fullBlue);
    if (CounterOfColor == (DoAddition ? fullBlue : 0)) DoAddition = !DoAddition;
}

}  // namespace vantu
