/*
 * Runs an easel with a canvas between two scene markers, a drawer that picks the picture and a
 * gallery of saved paintings. loadGame turns the markers into the pixel limits that filling and
 * saving rely on, so it has to run before either. OnClick handles leaving, the gallery and the
 * drawer's pictures itself, and passes other buttons to clickOnEasel only while the gallery is
 * closed. Leaving takes several frames: leave asks the menu to close the game, and onFrame swaps
 * the two once the menu's fade is over.
 */
#include "games/puzzle/paint/toddler_paint.h"

#include "app/components/failed_save.h"
#include "app/hubs/controls.h"
#include "engine/graphics/camera.h"
#include "engine/platform/log.h"
#include "games/garage/toddler_content_menu.h"
#include "games/puzzle/paint/paint_gallery.h"
#include "quern/core/utf8.h"
#include "quern/render/color_extensions.h"
#include "quern/render/sprite_quad.h"
#include "quern/tweening/color_tweener.h"
#include "quern/tweening/ease_animator2.h"

namespace tovemark {

using engine::Color32;
using engine::Vector2;
using quern::point2;

namespace {

constexpr std::string_view atlas = "PaintGame";
constexpr int maxCanvasWidth = 1024;
constexpr int fillCapacity = 4096;
constexpr int comeIn = 0;
constexpr int goAway = 1;

Color32 blendOpaque(Color32 below, Color32 paint, std::uint8_t cover) {
    return quern::colorExtensions::getBlendedLinear(below, paint, cover).withAlpha(255);
}

/// Replaces what a gallery holder shows, which is its own. Without a painting it hides.
void hang(quern::spriteQuad& holder, const Handle<engine::Texture>& painting) {
    const auto material = holder.renderer()->material();
    // LoadImages loads new textures at each opening of the gallery, so the old one is destroyed
    // here or it would stay in memory.
    engine::destroy(material->mainTexture());
    material->setMainTexture(painting);
    holder.setActive(static_cast<bool>(painting));
}

}  // namespace

void ToddlerPaint::describe(engine::TypeBuilder<ToddlerPaint>& type) {
    type.base<coloringGame>()
        .field("CanvasMin", &ToddlerPaint::CanvasMin)
        .field("CanvasMax", &ToddlerPaint::CanvasMax)
        .field("CanvasAreaMin", &ToddlerPaint::CanvasAreaMin)
        .field("CanvasAreaMax", &ToddlerPaint::CanvasAreaMax)
        .field("FrameCenter", &ToddlerPaint::FrameCenter)
        .field("SmallBrushSprites", &ToddlerPaint::SmallBrushSprites)
        .field("LargeBrushSprites", &ToddlerPaint::LargeBrushSprites)
        .field("FillSprites", &ToddlerPaint::FillSprites)
        .field("Images", &ToddlerPaint::Images)
        .field("DropInAnimator", &ToddlerPaint::DropInAnimator)
        .field("DropInAnimator2", &ToddlerPaint::DropInAnimator2)
        .field("GalleryAnimator", &ToddlerPaint::GalleryAnimator);
}

void ToddlerPaint::onWake() {
    coloringGame::onWake();
    initializeGame();
}

void ToddlerPaint::initializeGame() {
    coloringGame::initializeGame();
    // onWake calls this method and others may call it again, so the camera is looked up once. The
    // scene must hold an object of that name, as the result is used at once.
    if (!CameraConvert) CameraConvert = engine::Scene::find("VectorCamera")->getComponent<engine::Camera>();
}

void ToddlerPaint::loadGame() {
    miniGame::loadGame();
    loadAtlas(atlas);

    canvasSettings settings = canvasBetween(*CanvasMin, *CanvasMax, layer(), maxCanvasWidth);
    settings.filter = engine::FilterMode::Bilinear;
    settings.blend = blendOpaque;
    buildCanvas(settings, fillCapacity);

    // The markers are converted by the canvas itself, so this has to follow buildCanvas.
    const auto pixelOf = [this](const auto& corner) { return _canvas->GetCanvasPixel(corner->position().xy()); };
    _pixelsToWorld = settings.pixelsToWorld;
    _canvasPixelSize = pixelOf(CanvasMax);
    _canvasArea = {pixelOf(CanvasAreaMin), pixelOf(CanvasAreaMax)};
    SetPaintMode(PaintMode::Brush);
    showTool(LargeBrushSprites);
}

void ToddlerPaint::unloadGame() {
    engine::logInfo("UNLOADED PAINT GAME");
    if (!_canvas) return;
    // Hanging nothing destroys each holder's texture and hides the holder.
    for (const auto& holder : Images) hang(*holder, nullptr);
    releaseCanvas();
    unloadAtlas(atlas);
}

void ToddlerPaint::onFrame() {
    // While the game is closing, coloringGame's frame is skipped and only miniGame's runs.
    if (!_quiting) return coloringGame::onFrame();

    miniGame::onFrame();
    const auto menu = ToddlerContentMenu::singleton;
    if (!menu || menu->Fader->IsPlaying()) return;
    menu->setActive(true);
    setActive(false);
    // Cleared last, so that the easel works as usual when it is next shown.
    _quiting = false;
}

void ToddlerPaint::leave() {
    // A second press during the fade does not ask the menu to close the game again.
    if (ToddlerContentMenu::singleton && !_quiting) ToddlerContentMenu::singleton->CloseGame();
    _quiting = true;
}

// Pictures and fills

void ToddlerPaint::LoadRef(std::string_view name) {
    // Both sides are lowered before comparing, so "Cat_Drawing" finds a path ending in
    // "cat_drawing". When several paths fit, the first in Sets wins.
    const std::string ending = quern::utf8::toLower(name);
    const auto found = std::ranges::find_if(
        Sets, [&](const PaintFillSet& set) { return quern::utf8::toLower(set.ResourcePath).ends_with(ending); });
    const int index = found == Sets.end() ? noPicture : static_cast<int>(found - Sets.begin());
    // Asking for the picture already shown changes nothing.
    if (index != _currentSet) choose(index);
}

// Scales the picture so that one of its pixels covers one canvas pixel, and returns the lower left
// corner as its offset. An 800 by 600 picture at 0.5 units a pixel is 400 by 300 units, so its
// corner lies 200 left of and 150 below FrameCenter.
point2 ToddlerPaint::UpdateRef(const PaintFillSet& set) {
    const Vector2 size = set.TopLayer()->size() * _pixelsToWorld;
    TopQuad->setSize2(size);
    return _canvas->GetCanvasPixel(FrameCenter->position().xy() - size / 2);
}

void ToddlerPaint::fillBlank(point2 pixel) {
    if (pixel.x >= _canvasPixelSize.x || pixel.y >= _canvasPixelSize.y) return;
    _bucket->fillRegion(pixel, {_canvas->CanvasWidth(), _canvasPixelSize.y}, _paintColor);
}

void ToddlerPaint::fillPicture(Vector2 world, const placedPicture& picture) {
    if (world.x >= CanvasMax->position().x || world.y >= CanvasMax->position().y) return;

    point2 q = _canvas->GetCanvasPixel(world) - picture.offset;
    // A set with a colour map is filled by the map's colours; the others are filled up to the
    // drawn lines.
    if (CurrentSet()->UseColorMap) {
        if (_bucket->fillByColor(picture, q, _paintColor)) FillEdges(picture, _paintColor);
        return;
    }
    const bool isBeside = !picture.contains(q);
    // A touch beside the picture starts the fill at the picture's own corner instead. With an
    // offset of (100, 50), a touch at (60, 80) gives (-40, 30), which becomes (0, 0).
    if (isBeside) q = point2::zero;
    // The fill stands first so that it runs in both cases; with isBeside in front, a touch beside
    // the picture would skip it.
    if (_bucket->fillInsideLines(picture, q, _paintColor) || isBeside) FillEdges(picture, _paintColor);
}

void ToddlerPaint::FillEdges(const placedPicture& picture, Color32 color) {
    _bucket->fillAround(picture, _canvasPixelSize, color);
}

// Touches

bool ToddlerPaint::assignPointer(quern::inputPointer2& pointer) {
    return !_galleryVisible && coloringGame::assignPointer(pointer);
}

void ToddlerPaint::OnClick(quern::iGuiClickable& sender, quern::worldPointer) {
    const std::string name = sender.Name();
    if (name == "back_btn") {
        animateButton(transformOf(sender));
        leave();
    } else if (name == "gallery_btn") {
        animateButton(transformOf(sender));
        // The button still moves while the gallery is under way, but the press does not turn the
        // gallery round.
        if (!GalleryAnimator->IsPlaying()) ToggleGallery();
    } else if (name == "Empty" || lowerCaseName(sender).ends_with("drawing")) {
        // A picture is taken only while the drawer stands still, so a second tap as it closes is
        // ignored.
        if (DropInAnimator->IsPlaying()) return;
        name == "Empty" ? choose(noPicture) : LoadRef(name);
        moveDrawer(false);
    } else if (!_galleryVisible) {
        clickOnEasel(sender);
    }
}

void ToddlerPaint::clickOnEasel(quern::iGuiClickable& button) {
    const std::string name = button.Name();
    // Colours return here, past the animateButton call that the other buttons share below.
    if (lowerCaseName(button).starts_with("color")) return pickColor(button);

    if (takeTool(name)) {
        ColorSelectSound.play();
    } else if (name == "trash_btn") {
        ClearCanvas();
        TrashSound.play();
    } else if (name == "save_btn") {
        if (!SaveCurrentImage()) failedSave::show(transformOf(button)->sceneObject());
    } else if (name == "drop_in_btn" && !DropInAnimator->IsPlaying()) {
        DropIn();
    } else {
        // Reached by unknown names, and by the drawer's button while the drawer is moving; neither
        // animates the button.
        return;
    }
    animateButton(transformOf(button));
}

bool ToddlerPaint::takeTool(std::string_view name) {
    if (name == "paint_bucket") {
        SetPaintMode(PaintMode::FloodFill);
        showTool(FillSprites);
        return true;
    }
    const bool isSmall = name == "paint_brush_small";
    if (!isSmall && name != "paint_brush_large") return false;

    SetPaintMode(PaintMode::Brush);
    SetBrushSize(isSmall ? 0 : 1);
    showTool(isSmall ? SmallBrushSprites : LargeBrushSprites);
    return true;
}

// Lists are compared by address, so the argument must be one of the three members; a copy would
// leave all of them dimmed. Only the look changes here, not the paint mode or the brush size.
void ToddlerPaint::showTool(const spriteList& selected) {
    for (const spriteList* tool : {&SmallBrushSprites, &LargeBrushSprites, &FillSprites}) {
        for (const auto& sprite : *tool) sprite->setOpacity(tool == &selected ? 255 : InactiveAlpha);
    }
}

void ToddlerPaint::moveDrawer(bool in) {
    for (const auto& animator : {DropInAnimator, DropInAnimator2}) animator->Play(in ? comeIn : goAway, false);
    // Set as the movement starts, not when it ends. DropIn reads it to choose the next direction.
    _droppedIn = in;
}

// The gallery

void ToddlerPaint::ToggleGallery() {
    _galleryVisible = !_galleryVisible;
    GalleryAnimator->Play(_galleryVisible ? comeIn : goAway);
    // The files are read again at each opening, so paintings saved since the last one appear.
    if (_galleryVisible) LoadImages();
}

void ToddlerPaint::LoadImages() {
    // Bounded by the holders as well as by the slots in use. Slots count from 1 and holders from
    // 0, so slot 4 hangs in Images[3].
    const int count = std::min(paintGallery::count(), static_cast<int>(Images.size()));
    for (int slot = 1; slot <= count; ++slot) {
        hang(*Images[slot - 1], paintGallery::LoadImage(paintGallery::fileName(slot)));
    }
}

bool ToddlerPaint::SaveCurrentImage() {
    // Having no canvas counts as success, so no failure is shown when there is nothing to save.
    return !_canvas || paintGallery::add(currentImage());
}

engine::Image ToddlerPaint::currentImage() {
    static const engine::Image noLines;
    const PaintFillSet* set = CurrentSet();
    // Without a picture an empty image takes its place; contains then finds no pixel, and the
    // paint is saved alone.
    const placedPicture lines{set && set->TopLayer() ? set->TopLayer()->image() : noLines, _outlineOffsetMin};

    engine::Image painting(_canvasArea.width(), _canvasArea.height());
    for (int y = 0; y < painting.height; ++y) {
        for (int x = 0; x < painting.width; ++x) {
            // Three coordinate systems meet here. With the saved area starting at (40, 30) and the
            // picture at (100, 50), painting pixel (70, 25) is canvas pixel (110, 55) and picture
            // pixel (10, 5).
            const point2 pixel = _canvasArea.min + point2(x, y);
            const point2 q = pixel - lines.offset;
            const Color32 paint = _canvas->grid().getSafe(pixel);
            const Color32 line = lines.contains(q) ? lines.pixels.at(q.x, q.y) : Color32();
            // A clear line pixel leaves the paint as it is; others are laid over it by their
            // alpha, so soft line edges stay soft.
            painting.at(x, y) = line.a == 0 ? paint : blendOpaque(paint, line, line.a);
        }
    }
    return painting;
}

}  // namespace tovemark
