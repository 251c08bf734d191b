#pragma once

#include "vantu/tools/canvas.h"

namespace vantu {

/// Rub on, rub off: a finger spreads cream into a mask, or wipes both the cream and a layer of hair away. The scene's
/// material shows the two through "_HairLikeTex" and the red channel of "_MaskingTex". The key A swaps the modes.
class WaxingLikePlugin : public Component {
public:
    static void describe(TypeBuilder<WaxingLikePlugin>& type);

    /// Shared pictures of one pixel: transparent black, and white.
    static Handle<Texture> ClearTexture();
    static Handle<Texture> BoxFullTexture();

    /// Stretches a picture over the whole layer of hair.
    void AssignHairLikeTexture(const Handle<Texture>& tex);
    /// Empties both layers and hands them to the material.
    void ResetAll();
    /// One wiping stamp, at a screen point counted from the top left.
    void RemoveCreamAndHairAndAnyAnalogy(Vector2 mousePos);
    /// The stamp's square in the layers for such a point.
    Rect GetRect(Vector2 newPos) const;

    void onFirstFrame() override;
    void onFrame() override;

    Handle<Texture> DrawBrush;
    Handle<Texture> RemoveBrush;  ///< Black, so that it takes the red out of the mask.
    float BrushShareOfScreenHeight = 0.2f;
    Vector2 Offset;  ///< From the finger to the brush, in shares of the screen.
    Handle<Material> RemovingCreamMat;
    bool isSubjectScaled = false;  ///< The subject fills the screen's width, and not its height.
    bool justRemoveCream = false;
    bool DoApplyCreamLikeAnyThing = true;
    bool RemoveCreamAndORHairManually = false;  ///< Fingers do not wipe; only calls do.
    bool GetScreenRelativeRect = false;         ///< The layers cover the whole screen.

    Handle<RenderTexture> MainHairLikeTexture;
    Handle<RenderTexture> OtherMaskingTexture;

private:
    void applyCream(Vector2 point);

    float BrushSizeNormalizedToScreenHeight = 0;  ///< In the layers' pixels.
    float MinOfTextureToDraw = 2;                 ///< Screen pixels between stamps.
    int renderTexSize = 0;
    Stroke stroke;
};

}  // namespace vantu
