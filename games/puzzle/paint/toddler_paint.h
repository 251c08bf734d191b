#pragma once

#include "games/puzzle/paint/coloring_game.h"

namespace quern {
class easeAnimator2;
}

namespace tovemark {

/// The garage's easel, with a drawer of pictures and a gallery of saved paintings. The content menu runs it.
class ToddlerPaint : public coloringGame {
public:
    using spriteList = std::vector<Handle<quern::spriteBase>>;

    static constexpr std::uint8_t InactiveAlpha = 100;

    static void describe(engine::TypeBuilder<ToddlerPaint>& type);

    void initializeGame() override;
    void loadGame() override;
    void unloadGame() override;

    /// Shows the picture whose path ends with that name, in any case; the blank canvas when there is none.
    void LoadRef(std::string_view name);
    /// These two open what is closed, and close what is open.
    void DropIn() { moveDrawer(!_droppedIn); }
    void ToggleGallery();
    /// False, with the error logged and the gallery as it was, when the painting could not be written.
    bool SaveCurrentImage();

    bool assignPointer(quern::inputPointer2& pointer) override;
    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;

    void onWake() override;
    void onFrame() override;
    void onAppQuit() override { unloadGame(); }

    Handle<engine::Transform> CanvasMin, CanvasMax;
    Handle<engine::Transform> CanvasAreaMin, CanvasAreaMax;  ///< The part that is saved.
    Handle<engine::Transform> FrameCenter;                   ///< The middle of `TopQuad`.
    spriteList SmallBrushSprites, LargeBrushSprites, FillSprites;
    std::vector<Handle<quern::spriteQuad>> Images;  ///< The gallery's holders, by slot.

    /// Animation 0 brings it in, and 1 takes it away.
    Handle<quern::easeAnimator2> DropInAnimator, DropInAnimator2, GalleryAnimator;

private:
    quern::point2 UpdateRef(const PaintFillSet& set) override;
    void fillBlank(quern::point2 pixel) override;
    void fillPicture(engine::Vector2 world, const placedPicture& picture) override;
    void FillEdges(const placedPicture& picture, engine::Color32 color);

    void clickOnEasel(quern::iGuiClickable& button);
    /// False for a name that is no tool's.
    bool takeTool(std::string_view name);
    void showTool(const spriteList& selected);
    void moveDrawer(bool in);
    void leave();

    /// The saved part of the canvas, with the picture's lines on it.
    engine::Image currentImage();
    void LoadImages();

    float _pixelsToWorld = 1;
    quern::point2 _canvasPixelSize;
    quern::pointRect2 _canvasArea;
    bool _galleryVisible = false;
    bool _droppedIn = false;
    bool _quiting = false;
};

}  // namespace tovemark
