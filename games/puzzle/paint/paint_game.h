#pragma once

#include "games/puzzle/paint/coloring_game.h"

namespace tovemark {

class cameraRelative;

/// The movie app's colouring book: the whole screen is canvas, at one pixel a unit, with the palette on the right.
class paintGame : public coloringGame {
public:
    static void describe(engine::TypeBuilder<paintGame>& type);

    void loadGame() override;
    void quitGame() override;
    void continueGame() override {}

    void SetPaintColor(engine::Color32 color) override;
    void SetPaintMode(PaintMode mode) override;
    void SetBrushSize(int index) override;
    void ClearCanvas() override;

    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;
    void onAppQuit() override { quitGame(); }

    std::vector<Handle<cameraRelative>> AnchoredElements;
    Handle<engine::Transform> CanvasRoot;   ///< At the screen's bottom left corner.
    Handle<quern::spriteQuad> PaletteQuad;  ///< Anchored at its right side.
    Handle<quern::spriteQuad> BgQuad;       ///< Shows where the canvas ends.
    Handle<quern::spriteQuad> PaintBrush;
    Handle<quern::spriteQuad> PaintBucket;
    std::vector<Handle<quern::spriteQuad>> Brushes;  ///< The size buttons, in the order of `BrushTextures`.
    Handle<quern::spriteQuad> PrevBtn;
    Handle<quern::spriteQuad> NextBtn;
    float Inset = 120;  ///< How far left of the middle the picture lies.

private:
    void UpdateSet() override;
    quern::point2 UpdateRef(const PaintFillSet& set) override;
    void fillBlank(quern::point2 pixel) override;
    void fillPicture(engine::Vector2 world, const placedPicture& picture) override;
    void FillEdges(const placedPicture& picture, engine::Color32 color);
    void FillColorThreshold(const placedPicture& picture, engine::Color32 color);
    /// False for a name that is no tool's.
    bool useTool(std::string_view name);

    int _yOffsetMax = 0;  ///< The canvas row above the picture's top edge.
};

}  // namespace tovemark
