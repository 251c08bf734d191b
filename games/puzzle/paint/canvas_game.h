#pragma once

#include <memory>

#include "app/game/mini_game.h"
#include "games/puzzle/paint/paint_canvas.h"

namespace quern {
class spriteBase;
}

namespace tovemark {

/// The base of the paint games: a canvas, brushes, and the strokes of fingers.
class canvasGame : public miniGame {
public:
    enum class PaintMode { Brush, FloodFill };

    static constexpr int Painting = 32;  ///< The state of a pointer that draws a stroke.

    static void describe(engine::TypeBuilder<canvasGame>& type);

    /// Null while the game is not loaded.
    const paintCanvas* canvas() const { return _canvas.get(); }
    engine::Color32 paintColor() const { return _paintColor; }

    virtual void SetPaintColor(engine::Color32 color);
    virtual void SetPaintMode(PaintMode mode) { _paintMode = mode; }
    /// Selects one of `BrushTextures`.
    virtual void SetBrushSize(int index) { _brushIndex = index; }
    virtual void ClearCanvas();

    void clearGame() override {}
    void quitLevel() override {}

    void onFrame() override;
    void onDestroy() override;

    std::vector<Handle<engine::Texture>> BrushTextures;     ///< Only their alpha counts.
    std::vector<Handle<quern::spriteBase>> ColorableItems;  ///< They show the paint colour.
    Handle<engine::Camera> CameraConvert;                   ///< For touches; the game's camera when none.
    quern::poolReference quadPool{"quad"};

protected:
    /// Replaces the canvas, if there is one.
    void buildCanvas(const canvasSettings& settings);
    virtual void releaseCanvas();
    /// A canvas that fills the box between two objects, with as many pixels a unit as the sprites of that layer.
    static canvasSettings canvasBetween(engine::Transform& min, const engine::Transform& max, int layer, int maxWidth);

    /// A missing atlas is logged, and the game goes on without it.
    void loadAtlas(std::string_view id);
    static void unloadAtlas(std::string_view id);

    engine::Vector2 toWorld(engine::Vector2 screen) const;
    /// Stamps under the pointer, which paints from then on.
    void beginStroke(quern::inputPointer2& pointer);
    /// A stroke has gone on to that point.
    virtual void onStroke(engine::Vector2 /*world*/) {}

    std::unique_ptr<paintCanvas> _canvas;
    PaintMode _paintMode = PaintMode::Brush;
    engine::Color32 _paintColor = engine::Color32::white();
    int _brushIndex = 1;

private:
    const engine::Image& CurrentBrush() const { return BrushTextures.at(_brushIndex)->image(); }
    void Paint(engine::Vector2 world);
    void Paint(const quern::inputPointer2& pointer);
    void PaintLine(engine::Vector2 origin, engine::Vector2 direction, float distance, float step);
};

}  // namespace tovemark
