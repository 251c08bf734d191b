#pragma once

#include <array>
#include <string>
#include <vector>

#include "vantu/animation_curve.h"
#include "vantu/engine_types.h"

namespace vantu {

class VantuPaintView;
class VantuScrollView;

/// A whole screen around a paint view: paint and stickers on a screenshot, and a panel for sharing the result.
///
/// It sends its own object "Share_FB", "Share_Twitter", "Share_Mail" and "Share_Save" with a `Handle<Texture>`, and
/// "LogOutFB" and "HomeCallBack", for components that a scene adds beside it.
class VantuPaintViewTest : public Component {
public:
    static constexpr int toolCount = 4;
    static constexpr int shareButtonCount = 4;

    /// For a log-in service to set; the share panel then offers to log out.
    static inline bool isFBLoggedIn = false;

    static void describe(TypeBuilder<VantuPaintViewTest>& type);

    /// The one screen, made from its template far from the scene. It survives scene loads.
    static Handle<VantuPaintViewTest> Instance();

    /// Opens the screen over what that camera sees now.
    void ShowPaintView(const Handle<Camera>& takeScreenShotFrom);
    /// Shows that carousel alone.
    void ShowToolScroll(int index);

    /// 1 is the eraser, 2 the rainbow, and `colorCodes` follow from 3.
    void Action_BrushColor(int index);
    /// Takes the picture of the element last touched in the shapes' carousel as the brush.
    void Action_BrushShape(int index);
    /// Removes the paint and the stickers.
    void Action_Delete_Btn();
    void Action_Home_Btn();
    /// Opens or closes the share panel.
    void Action_Share_Btn();

    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override { removeStickers(); }

    Handle<Renderer> screen;  ///< Shows the screenshot.
    Handle<VantuPaintView> vantuPaintView;
    Handle<Material> ApplyHere;  ///< Shows the painting.
    Handle<Texture> DefaultDrawTexture;
    Handle<Camera> cam;
    Handle<Texture> removeBrushTexture;
    std::array<Handle<SceneObject>, toolCount> ToolScrolls;
    std::array<Handle<VantuScrollView>, toolCount> ToolScrollViews;
    std::vector<Color> colorCodes;
    Handle<Transform> screenParent;
    Handle<VantuScrollView> brushShapeScrollView;
    Handle<Transform> clipArtsParent;
    VantuAnimationCurve animationCurve;
    VantuAnimationCurve shareBtnsAnimationCurves;
    Handle<Transform> shareBtn;
    Handle<Transform> FBLogOutBtn;
    std::array<Handle<Transform>, shareButtonCount> ShareBtns;
    std::array<Vector3, shareButtonCount> ShareBtnsLocalPosition{
        {{0, 1.427482f, -0.3073969f}, {0, 0.4854087f, 0}, {0, -0.4780766f, 0}, {0, -1.434814f, 0}}};

private:
    enum Tool { BrushColor, BrushShape, ClipArt1, ClipArt2 };

    static void describeActions(TypeBuilder<VantuPaintViewTest>& type);

    void Assign();
    void chooseTool(Tool tool);
    void useBrush(const Handle<Texture>& brush, int magnification);
    void placeSticker(Tool tool);
    void removeStickers();

    void SetToShareBtn();
    void openSharePanel();
    void closeSharePanel();
    void FBIsLoggedInLoop();
    void slideLogOutButton(bool visible, float delay);
    Vector3 behindShareButton() const;
    void share(std::string_view message);

    bool isShowing = false;
    Handle<Texture> textureToShare;
};

/// Passes the paint screen's home button on to an operation that the scene chooses.
class PaintViewHomeCallBack : public Component {
public:
    static void describe(TypeBuilder<PaintViewHomeCallBack>& type);

    void HomeCallBack() { scriptToCallFrom->invoke(MethodToCall, 0); }

    Handle<Component> scriptToCallFrom;
    std::string MethodToCall;
};

}  // namespace vantu
