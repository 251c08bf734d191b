/*
 * Steps through colouring pictures and sends touches to the brush or the bucket. choose swaps
 * pictures: it unloads the old one, clears the canvas and lets UpdateSet load and show the next.
 * assignPointer either starts a stroke of the base class or fills at once through fillPicture or
 * fillBlank, which derived games supply. _currentSet is a position in the playing order, not an
 * index into Sets.
 */
#include "games/puzzle/paint/coloring_game.h"

#include "app/components/attachements.h"
#include "app/hubs/controls.h"
#include "quern/render/sprite_quad.h"

namespace tovemark {

void coloringGame::describe(engine::TypeBuilder<coloringGame>& type) {
    type.base<canvasGame>()
        .field("Sets", &coloringGame::Sets)
        .field("IndexOrder", &coloringGame::IndexOrder)
        .field("TopQuad", &coloringGame::TopQuad)
        .field("TrashSound", &coloringGame::TrashSound)
        .field("ColorSelectSound", &coloringGame::ColorSelectSound);
}

void coloringGame::initializeGame() {
    quadPool.initialize(this);
    TrashSound.initialize(this);
    ColorSelectSound.initialize(this);
}

void coloringGame::resetGame() {
    // Without pictures lastSet() is -1, which equals noPicture, so the blank canvas is chosen;
    // otherwise this gives 0.
    choose(std::min(0, lastSet()));
    SetPaintColor(engine::Color32::white());
    SetPaintMode(PaintMode::Brush);
}

void coloringGame::buildCanvas(const canvasSettings& settings, int fillCapacity) {
    canvasGame::buildCanvas(settings);
    // The bucket refers to the canvas and sizes its buffers by the grid, so it is made after the
    // canvas and dropped before it.
    _bucket = std::make_unique<paintBucket>(*_canvas, fillCapacity);
}

void coloringGame::releaseCanvas() {
    _bucket = nullptr;
    canvasGame::releaseCanvas();
    for (PaintFillSet& set : Sets) set.Unload();
    _currentSet = noPicture;
}

PaintFillSet* coloringGame::CurrentSet() {
    if (_currentSet == noPicture) return nullptr;
    // With IndexOrder {2, 0, 1}, position 0 gives Sets[2].
    return &Sets.at(IndexOrder.empty() ? _currentSet : IndexOrder.at(_currentSet));
}

void coloringGame::nextLevel() {
    if (_currentSet < lastSet()) choose(_currentSet + 1);
}

void coloringGame::PreviousLevel() {
    if (_currentSet != noPicture) choose(_currentSet - 1);
}

void coloringGame::choose(int set) {
    if (!_canvas) return;
    // CurrentSet reads _currentSet, so the old picture must be unloaded before the index changes.
    if (PaintFillSet* old = CurrentSet()) old->Unload();
    _currentSet = set;
    ClearCanvas();
    UpdateSet();
}

void coloringGame::UpdateSet() {
    PaintFillSet* set = CurrentSet();
    if (set) set->Load();
    const bool hasLines = set && set->TopLayer();
    TopQuad->setActive(hasLines);
    // _outlineOffsetMin keeps its old value here; FloodFill asks for the top layer before it uses
    // the offset.
    if (!hasLines) return;

    TopQuad->renderer()->material()->setMainTexture(set->TopLayer());
    _outlineOffsetMin = UpdateRef(*set);
}

bool coloringGame::assignPointer(quern::inputPointer2& pointer) {
    if (!_canvas) return false;
    if (_paintMode == PaintMode::Brush) {
        beginStroke(pointer);
    } else {
        FloodFill(toWorld(pointer.screenPosition()));
    }
    return true;
}

void coloringGame::FloodFill(engine::Vector2 world) {
    if (!_canvas) return;
    const PaintFillSet* set = CurrentSet();
    // A picture whose colour map failed to load has an empty reference and is filled like the
    // blank canvas.
    if (set && set->TopLayer() && !set->FloodFillReference().pixels.empty()) {
        fillPicture(world, {set->FloodFillReference(), _outlineOffsetMin});
    } else {
        fillBlank(_canvas->GetCanvasPixel(world));
    }
    _canvas->UpdateChangedTextures();
}

void coloringGame::pickColor(quern::iGuiClickable& button) {
    SetPaintColor(engine::Color32(transformOf(button)->sceneObject().getComponent<ColorAttachement>()->Color));
    ColorSelectSound.play();
}

}  // namespace tovemark
