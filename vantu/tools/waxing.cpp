/*
 * Keeps two square layers, one for the hair and one for the mask, and stamps brushes into them
 * under the finger for RemovingCreamMat to combine. The first frame creates the layers and
 * ResetAll binds and empties them, so neither ResetAll nor AssignHairLikeTexture may run earlier.
 * In onFrame, DoApplyCreamLikeAnyThing decides whether a stroke puts cream on or takes it off.
 * Both directions place their stamps through GetRect.
 */
#include "vantu/tools/waxing.h"

#include "engine/graphics/immediate.h"
#include "engine/graphics/material.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "vantu/input_x.h"
#include "vantu/ui.h"

namespace vantu {
namespace {

using engine::Immediate;

// On a width of 1080 the stamps are about 6.3 pixels apart.
constexpr float stampsAcrossScreen = 171;

Handle<RenderTexture> createLayer(std::string_view name, int side) {
    const auto layer = engine::create<RenderTexture>(side, side);
    layer->setName(name);
    return layer;
}

// The drawing context lasts for this one call, so stamps for the two layers can alternate without
// one drawing into the other.
void draw(const Handle<RenderTexture>& layer, const Rect& area, const Handle<Texture>& picture,
          const Handle<Material>& material = {}) {
    const DrawingContext context(layer);
    Immediate::drawTexture(area, picture, material);
}

}  // namespace

void WaxingLikePlugin::describe(TypeBuilder<WaxingLikePlugin>& type) {
    type.field("DrawBrush", &WaxingLikePlugin::DrawBrush)
        .field("RemoveBrush", &WaxingLikePlugin::RemoveBrush)
        .field("BrushShareOfScreenHeight", &WaxingLikePlugin::BrushShareOfScreenHeight)
        .field("Offset", &WaxingLikePlugin::Offset)
        .field("RemovingCreamMat", &WaxingLikePlugin::RemovingCreamMat)
        .field("isSubjectScaled", &WaxingLikePlugin::isSubjectScaled)
        .field("justRemoveCream", &WaxingLikePlugin::justRemoveCream)
        .field("DoApplyCreamLikeAnyThing", &WaxingLikePlugin::DoApplyCreamLikeAnyThing)
        .field("RemoveCreamAndORHairManually", &WaxingLikePlugin::RemoveCreamAndORHairManually)
        .field("GetScreenRelativeRect", &WaxingLikePlugin::GetScreenRelativeRect)
        .action("ResetAll", &WaxingLikePlugin::ResetAll);
}

// Created on the first call and shared by later ones, as is the white texture below.
Handle<Texture> WaxingLikePlugin::ClearTexture() {
    static Handle<Texture> clear;
    if (!clear) clear = engine::create<Texture>(1, 1);
    return clear;
}

Handle<Texture> WaxingLikePlugin::BoxFullTexture() {
    static Handle<Texture> white;
    if (!white) white = engine::create<Texture>(engine::Image(1, 1, engine::Color32::white()));
    return white;
}

void WaxingLikePlugin::onFirstFrame() {
    MinOfTextureToDraw = UI::screenWidth() / stampsAcrossScreen;
    BrushSizeNormalizedToScreenHeight = BrushShareOfScreenHeight * UI::screenHeight();
    renderTexSize = engine::Screen::height();
    MainHairLikeTexture = createLayer("MainHairLikeTexture", renderTexSize);
    OtherMaskingTexture = createLayer("OtherMaskingTexture", renderTexSize);
    ResetAll();
}

void WaxingLikePlugin::ResetAll() {
    RemovingCreamMat->setTexture("_HairLikeTex", MainHairLikeTexture);
    RemovingCreamMat->setTexture("_MaskingTex", OtherMaskingTexture);
    MainHairLikeTexture->fill(engine::Color32::clear());
    OtherMaskingTexture->fill(engine::Color32::clear());
    // Ending the stroke keeps the next stamp from being joined to a point from before the reset.
    stroke.end();
}

void WaxingLikePlugin::AssignHairLikeTexture(const Handle<Texture>& tex) {
    // Emptied first, or the old hair would show through the transparent parts of the new picture.
    MainHairLikeTexture->fill(engine::Color32::clear());
    draw(MainHairLikeTexture, {{}, MainHairLikeTexture->size()}, tex);
}

void WaxingLikePlugin::onFrame() {
    if (InputX::GetKeyDown(engine::KeyCode::A)) DoApplyCreamLikeAnyThing = !DoApplyCreamLikeAnyThing;
    if (!InputX::GetMouseButton(0)) {
        stroke.end();
        return;
    }
    // With manual removal, touches here only put cream on.
    if (!DoApplyCreamLikeAnyThing && RemoveCreamAndORHairManually) return;

    // Offset is a share of the screen, added before the y axis is flipped: 0.1 in y on a height of
    // 1920 moves the brush 192 pixels up from the finger.
    const Vector2 brush = fromTop(engine::Input::mousePosition() + scale(Offset, engine::Screen::size()));
    stroke.extend(brush, MinOfTextureToDraw, [this](Vector2 point) {
        if (DoApplyCreamLikeAnyThing) {
            applyCream(point);
        } else {
            RemoveCreamAndHairAndAnyAnalogy(point);
        }
    });
}

void WaxingLikePlugin::applyCream(Vector2 point) {
    draw(OtherMaskingTexture, GetRect(point), DrawBrush);
}

void WaxingLikePlugin::RemoveCreamAndHairAndAnyAnalogy(Vector2 mousePos) {
    // Not through the scene's material, which reads this very layer and has the blend for showing it.
    if (!justRemoveCream) draw(MainHairLikeTexture, GetRect(mousePos), RemoveBrush, eraserMaterial());
    // The mask is not rubbed out. RemoveBrush's own picture is drawn over it, just as applyCream
    // draws DrawBrush.
    draw(OtherMaskingTexture, GetRect(mousePos), RemoveBrush);
}

// Maps a screen point to the layer through the area the subject covers, which is centred on the
// screen and may be narrower, or differ in height, when the aspect ratio is not the ideal one.
Rect WaxingLikePlugin::GetRect(Vector2 newPos) const {
    const Vector2 screen = engine::Screen::size();
    Vector2 subject = screen;
    if (!GetScreenRelativeRect) {
        const float ratio = UI::aspectRatio() / UI::idealAspectRatio();
        subject = isSubjectScaled ? Vector2{screen.x, screen.y * ratio} : Vector2{screen.x / ratio, screen.y};
    }

    // With a ratio of 1.25, a screen 1000 wide and an unscaled subject, the subject is 800 wide
    // with margins of 100. x = 300 becomes 200 / 800 = 0.25 of the layer, and x = 50 gives a
    // negative share, centred outside it.
    const Vector2 inSubject = newPos - (screen - subject) / 2;
    const Vector2 share{inSubject.x / subject.x, inSubject.y / subject.y};
    return squareAround(share * renderTexSize, BrushSizeNormalizedToScreenHeight);
}

}  // namespace vantu
