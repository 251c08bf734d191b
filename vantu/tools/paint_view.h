#pragma once

#include "vantu/tools/canvas.h"

namespace vantu {

/// Paints with a finger into a square picture, onto which the whole screen is stretched. It switches itself off at its
/// first frame; enable it to paint.
class VantuPaintView : public Component {
public:
    enum class ColorMode { NONE, RANDOM, REDTOBLUE, COLORGIVEN };

    static void describe(TypeBuilder<VantuPaintView>& type);

    /// Setting the mode restarts the sweep and makes the brush white.
    ColorMode colorMode() const { return _colorMode; }
    void setColorMode(ColorMode mode);

    /// Empties the picture.
    void Clear();
    /// Gives the brush the colour of the next stamp.
    void ProcessColor();
    /// The stamp's square in the picture, for a screen point counted from the top left.
    Rect GetRect(Vector2 newPos) const;

    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override { stroke.end(); }

    Handle<RenderTexture> PaintViewRenderTex;
    Handle<Material> PaintViewColor;  ///< Stamps the brush; its colour is the brush's.
    int SpeedOfRedToBlue = 1;
    float BrushShareOfScreenHeight = 0.2f;        ///< The brush's side at the start.
    float BrushSizeNormalizedToScreenHeight = 0;  ///< Its side now, in the picture's pixels.
    Handle<Texture> DrawBrush;
    bool isErasing = false;  ///< The brush rubs out.

private:
    void advanceSweep();

    ColorMode _colorMode = ColorMode::NONE;
    int renderTexSize = 0;
    int CounterOfColor = 0;
    bool DoAddition = true;
    Stroke stroke;
};

}  // namespace vantu
