/*
 * Turns each touch that no control takes into a stroke in a colour drawn at random, with a looping
 * sound and a trail of stars. onFirstFrame loads the canvas if needed, fits the scenery to the
 * screen and resets the paint. assignPointer starts the sound and the stroke, onStroke moves the
 * stars along, and releasePointer ends the loop once the last finger is up. The sound's loop flag
 * is the signal between them: onFrame keeps the volume full while it is set and fades it
 * afterwards.
 */
#include "games/puzzle/paint/toddler_paint2.h"

#include "app/hubs/controls.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/screen.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "quern/render/color_extensions.h"
#include "quern/render/sprite_base.h"

namespace tovemark {

using engine::Color32;
using engine::Screen;
using engine::Vector2;

namespace {

constexpr Color32 firstColor(240, 0, 0, 255);
constexpr int maxCanvasWidth = 2048;
constexpr int colorTolerance = 5;
constexpr float glitterFadeSpeed = 5;
constexpr float starDepth = -10;

/// The background's scale for each unit of the view. It comes out a little too high.
constexpr Vector2 backgroundScale{100.0f / 1024, 108.0f / 786};
constexpr float iconOverhang = 0.2f;  // Of its width.
constexpr float buttonOverhang = 35;

// The alpha is left as the mix gives it, because this canvas lies over a picture. Forced to 255,
// thinly covered pixels at a stroke's edge would hide what is below.
Color32 blendWithAlpha(Color32 below, Color32 paint, std::uint8_t cover) {
    return quern::colorExtensions::lerp(cover * (1.0f / 255), below, paint);
}

void moveToX(engine::Transform& transform, float x) {
    const engine::Vector3 at = transform.position();
    transform.setPosition({x, at.y, at.z});
}

bool anyFingerDown() {
    return std::ranges::any_of(engine::Input::touches(), [](const engine::Touch& touch) {
        // A finger lifted in this frame can still be in the list, so ended and cancelled touches
        // are not counted.
        return touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Cancelled;
    });
}

}  // namespace

void ToddlerPaint2::describe(engine::TypeBuilder<ToddlerPaint2>& type) {
    type.base<canvasGame>()
        .field("BG", &ToddlerPaint2::BG)
        .field("root", &ToddlerPaint2::root)
        .field("CanvasMin", &ToddlerPaint2::CanvasMin)
        .field("CanvasMax", &ToddlerPaint2::CanvasMax)
        .field("PaintColors", &ToddlerPaint2::PaintColors)
        .field("percentageIcons", &ToddlerPaint2::percentageIcons)
        .field("iconObjects", &ToddlerPaint2::iconObjects)
        .field("Icon02", &ToddlerPaint2::Icon02)
        .field("Icon03", &ToddlerPaint2::Icon03)
        .field("Icon04", &ToddlerPaint2::Icon04)
        .field("Icon06", &ToddlerPaint2::Icon06)
        .field("Icon07", &ToddlerPaint2::Icon07)
        .field("Icon08", &ToddlerPaint2::Icon08)
        .field("TrashCan", &ToddlerPaint2::TrashCan)
        .field("BackButton", &ToddlerPaint2::BackButton)
        .field("AudioGlitter", &ToddlerPaint2::AudioGlitter)
        .field("starTransformNew", &ToddlerPaint2::starTransformNew)
        .field("starParticlesNew", &ToddlerPaint2::starParticlesNew);
}

ToddlerPaint2::ToddlerPaint2() {
    // Set directly, because SetPaintColor also colours the stars, and their handle is still empty
    // during construction.
    _paintColor = firstColor;
    _brushIndex = 0;
}

void ToddlerPaint2::setActive(bool active) {
    canvasGame::setActive(active);
    // Without a root the rest is skipped, so the star particles must be bound wherever the root
    // is.
    if (!root) return;
    root->setActive(active);
    starParticlesNew->emitting = false;
}

void ToddlerPaint2::loadGame() {
    loadAtlas("ToddlerPaintSimple");
    iconObjects->setActive(false);
    iconObjects->setActive(true);

    canvasSettings settings = canvasBetween(*CanvasMin, *CanvasMax, 0, maxCanvasWidth);
    // Clear white rather than clear black: a half covered pixel mixes with this colour, and black
    // would darken the edges of strokes.
    settings.blank = Color32::white().withAlpha(0);
    settings.blend = blendWithAlpha;
    settings.tolerance = colorTolerance;
    buildCanvas(settings);
}

void ToddlerPaint2::resetGame() {
    ClearCanvas();
    SetPaintColor(firstColor);
    SetPaintMode(PaintMode::Brush);
}

void ToddlerPaint2::onFirstFrame() {
    // The game may have been loaded before its first frame. Either way resetGame below needs a
    // canvas to clear.
    if (!_canvas) loadGame();
    stretchBackground();
    placeColumns();
    resetGame();
}

// Derives the view's width from its height and the screen's shape. An orthographic size of 384 on
// a 1024 by 768 screen gives a view of 1024 by 768 units and scales of 100 and about 105.5.
void ToddlerPaint2::stretchBackground() {
    const float height = 2 * engine::Camera::main()->orthographicSize();
    const float width = height / Screen::size().y * Screen::size().x;
    BG->setLocalScale({width * backgroundScale.x, height * backgroundScale.y, 0.1f});
}

// Both columns stand percentageIcons in from their side: at 0.1 and 1000 pixels, at screen x 100
// and 900. Each icon is then pushed outwards by a fifth of its width, 16 units for one 80 wide.
void ToddlerPaint2::placeColumns() {
    const float left = toWorld({percentageIcons * Screen::size().x, 0}).x;
    const float right = toWorld({(1 - percentageIcons) * Screen::size().x, 0}).x;
    for (const auto& icon : {Icon02, Icon03, Icon04}) moveToX(icon->transform(), left - iconOverhang * icon->size2().x);
    for (const auto& icon : {Icon06, Icon07, Icon08})
        moveToX(icon->transform(), right + iconOverhang * icon->size2().x);
    moveToX(TrashCan->transform(), left - buttonOverhang + TrashCan->getBounds2().width());
    if (BackButton) moveToX(*BackButton, right + buttonOverhang);
}

void ToddlerPaint2::SetPaintColor(Color32 color) {
    canvasGame::SetPaintColor(color);
    starParticlesNew->startColor = engine::Color(color);
}

bool ToddlerPaint2::assignPointer(quern::inputPointer2& pointer) {
    // In any mode but the brush the pointer is claimed too, yet no stroke starts.
    if (offerToControls(pointer) || _paintMode != PaintMode::Brush) return true;
    if (!_canvas || PaintColors.empty()) return false;

    if (!AudioGlitter->isPlaying()) AudioGlitter->play();
    // Set even if the sound was still playing, as it may be fading after an earlier release.
    AudioGlitter->setLoop(true);
    moveStars(toWorld(pointer.screenPosition()));
    // The colour is chosen before beginStroke, so the stroke has it from its first mark.
    SetPaintColor(PaintColors[engine::Random::range(0, static_cast<int>(PaintColors.size()))]);
    beginStroke(pointer);
    return true;
}

void ToddlerPaint2::releasePointer(quern::inputPointer2&) {
    // With several fingers down, sound and stars go on until the last one is lifted.
    if (anyFingerDown()) return;
    AudioGlitter->setLoop(false);
    starParticlesNew->emitting = false;
}

void ToddlerPaint2::onFrame() {
    // At a speed of 5, full volume fades out in a fifth of a second.
    const float faded = engine::moveTowards(AudioGlitter->volume(), 0, glitterFadeSpeed * quern::rtime::smoothDelta);
    AudioGlitter->setVolume(AudioGlitter->loop() ? 1 : faded);
    canvasGame::onFrame();
}

void ToddlerPaint2::onStroke(Vector2 world) {
    moveStars(world);
    starParticlesNew->emit(1);
}

void ToddlerPaint2::moveStars(Vector2 world) {
    starTransformNew->setPosition({world, 0});
    // The depth is set in local space after the world position, so the stars lie at -10 relative
    // to their parent wherever that stands.
    starTransformNew->setLocalPosition({starTransformNew->localPosition().xy(), starDepth});
}

void ToddlerPaint2::OnClick(quern::iGuiClickable& sender, quern::worldPointer) {
    if (sender.Name() != "back_btn") engine::logInfo("Unhandled gui event " + std::string(sender.Name()));
}

void TrashCan::onColliderPress() {
    // The object must carry an AudioSource, as the result is used unchecked.
    sceneObject().getComponent<engine::AudioSource>()->play();
    Paint->resetGame();
}

}  // namespace tovemark
