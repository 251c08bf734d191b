/*
 * Lets a child paint or fill a canvas that runs from the screen's left edge to the palette.
 * loadGame sizes and builds that canvas, and the setters pass each choice to coloringGame before
 * they restyle the buttons. UpdateRef places a picture and leaves its upper limit in _yOffsetMax,
 * which FillEdges reads later, so a picture has to be placed before it is filled. Clicks enter at
 * OnClick, which tries the tools first, then the trash and the colours.
 */
#include "games/puzzle/paint/paint_game.h"

#include <algorithm>
#include <cmath>

#include "app/components/camera_relative.h"
#include "app/hubs/controls.h"
#include "engine/graphics/screen.h"
#include "engine/platform/log.h"
#include "quern/render/color_extensions.h"
#include "quern/render/sprite_quad.h"

namespace tovemark {

using engine::Color32;
using engine::Vector2;
using quern::point2;
using quern::mathr::roundInt;

namespace {

constexpr std::string_view atlas = "Game3";
constexpr int viewHeight = 768;
constexpr float hiddenByPalette = 255;
constexpr int maxCanvasWidth = 2048;
constexpr int fillCapacity = 512;

constexpr std::uint8_t chosen = 255;
constexpr std::uint8_t dimmed = 60;
constexpr std::uint8_t dimmedBrush = 80;

// A cover of 0 keeps the colour below, 255 gives the full paint, and 51 mixes in a fifth of it.
// The alpha is forced to 255, so the canvas stays opaque.
Color32 blendOpaque(Color32 below, Color32 paint, std::uint8_t cover) {
    return quern::colorExtensions::lerp(cover * (1.0f / 255), below, paint).withAlpha(255);
}

}  // namespace

void paintGame::describe(engine::TypeBuilder<paintGame>& type) {
    type.base<coloringGame>()
        .field("AnchoredElements", &paintGame::AnchoredElements)
        .field("CanvasRoot", &paintGame::CanvasRoot)
        .field("PaletteQuad", &paintGame::PaletteQuad)
        .field("BgQuad", &paintGame::BgQuad)
        .field("PaintBrush", &paintGame::PaintBrush)
        .field("PaintBucket", &paintGame::PaintBucket)
        .field("Brushes", &paintGame::Brushes)
        .field("PrevBtn", &paintGame::PrevBtn)
        .field("NextBtn", &paintGame::NextBtn)
        .field("Inset", &paintGame::Inset);
}

void paintGame::loadGame() {
    miniGame::loadGame();
    loadAtlas(atlas);
    // The width below is read from CanvasRoot's position, so what is anchored to the screen is
    // placed first.
    for (const auto& element : AnchoredElements) element->updatePosition();

    // With the view centred on x = 0, twice the root's distance from it is the screen's width. A
    // root at x = -683 gives 1366 - 255 = 1111 pixels.
    const int width = std::min(roundInt(2 * std::abs(CanvasRoot->position().x) - hiddenByPalette), maxCanvasWidth);
    engine::logInfo("canvas width " + std::to_string(width));
    buildCanvas({.width = width,
                 .origin = {toWorld({}).x, -viewHeight / 2},
                 .parent = CanvasRoot,
                 .shown = std::nullopt,
                 .blend = blendOpaque},
                fillCapacity);
    SetPaintMode(PaintMode::Brush);
}

void paintGame::quitGame() {
    miniGame::quitGame();
    // The canvas tells whether the atlas was loaded, so this test has to come before
    // releaseCanvas.
    if (_canvas) unloadAtlas(atlas);
    releaseCanvas();
}

void paintGame::SetPaintColor(Color32 color) {
    coloringGame::SetPaintColor(color);
    for (const auto& brush : Brushes) brush->setRgb(color);
}

void paintGame::SetPaintMode(PaintMode mode) {
    coloringGame::SetPaintMode(mode);
    PaintBrush->setOpacity(mode == PaintMode::Brush ? chosen : dimmed);
    PaintBucket->setOpacity(mode == PaintMode::FloodFill ? chosen : dimmed);
}

void paintGame::SetBrushSize(int index) {
    coloringGame::SetBrushSize(index);
    for (int i = 0; i < std::ssize(Brushes); ++i) Brushes[i]->setOpacity(i == index ? chosen : dimmedBrush);
}

void paintGame::ClearCanvas() {
    coloringGame::ClearCanvas();
    // FillEdges tints this quad with the paint, so wiping the canvas has to turn it white again.
    BgQuad->setTint(Color32::white());
}

void paintGame::UpdateSet() {
    coloringGame::UpdateSet();
    PrevBtn->setOpacity(_currentSet == noPicture ? dimmed : chosen);
    NextBtn->setOpacity(_currentSet == lastSet() ? dimmed : chosen);
}

// Puts the picture's right edge Inset units left of the middle and returns its lower left corner
// in canvas pixels. With the root at y = -384 and bounds from -350 to 350, the returned row is 34
// and _yOffsetMax is 734.
point2 paintGame::UpdateRef(const PaintFillSet& set) {
    const Vector2 size = set.TopLayer()->size();
    TopQuad->setSize2(size);
    TopQuad->setPosition2({-size.x / 2 - Inset, 0});

    // The canvas starts at the screen's corner: a picture that reaches past it is placed at the edge.
    const auto bounds = TopQuad->getBounds2();
    const Vector2 corner = CanvasRoot->position().xy();
    _yOffsetMax = roundInt(std::abs(corner.y - bounds.max.y));
    return {roundInt(std::max(bounds.min.x - corner.x, 0.f)), roundInt(std::abs(corner.y - bounds.min.y))};
}

void paintGame::fillBlank(point2 pixel) {
    // A screen of fewer pixels still shows all the rows of the view.
    const int top = std::max(engine::Screen::height(), viewHeight);
    _bucket->fillRegion(pixel, {_canvas->CanvasWidth(), top}, _paintColor);
}

void paintGame::fillPicture(Vector2 world, const placedPicture& picture) {
    // The palette's position is its right side, so its left edge is one width further left. At x =
    // 683 and 255 wide, touches from 428 on are ignored.
    if (world.x >= PaletteQuad->position2().x - PaletteQuad->size2().x) return;

    const Vector2 inPicture = world - TopQuad->getBounds2().min;
    const point2 q(inPicture.x, inPicture.y);
    // A touch beside the picture paints around and behind it. One inside fills by colour, and the
    // paint goes on to the surroundings only when fillByColor returns true.
    if (!picture.contains(q)) {
        FillColorThreshold(picture, _paintColor);
    } else if (_bucket->fillByColor(picture, q, _paintColor)) {
        FillEdges(picture, _paintColor);
    }
}

void paintGame::FillEdges(const placedPicture& picture, Color32 color) {
    _bucket->fillAround(picture, _yOffsetMax, _canvas->grid().size(), color);
    // The quad takes the same colour, so the fill seems to go on where the canvas ends.
    BgQuad->setTint(color);
}

void paintGame::FillColorThreshold(const placedPicture& picture, Color32 color) {
    FillEdges(picture, color);
    _bucket->fillBehind(picture, color);
}

bool paintGame::useTool(std::string_view name) {
    if (name == "brush16") {
        SetBrushSize(0);
    } else if (name == "brush32") {
        SetBrushSize(1);
    } else if (name == "brush") {
        SetPaintMode(PaintMode::Brush);
    } else if (name == "bucket") {
        SetPaintMode(PaintMode::FloodFill);
    } else if (name == "next") {
        nextLevel();
    } else if (name == "prev") {
        PreviousLevel();
    } else {
        return false;
    }
    return true;
}

void paintGame::OnClick(quern::iGuiClickable& sender, quern::worldPointer) {
    const std::string name = sender.Name();
    // useTool has already acted when it returns true; only the button's movement and the sound are
    // left to do.
    if (useTool(name)) {
        animateButton(transformOf(sender));
        ColorSelectSound.play();
    } else if (name == "trash") {
        animateButton(transformOf(sender));
        ClearCanvas();
        TrashSound.play();
    } else if (name.starts_with("color")) {
        pickColor(sender);
    } else {
        engine::logInfo("unhandled gui event " + name);
    }
}

}  // namespace tovemark
