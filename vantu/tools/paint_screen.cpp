/*
 * Runs the paint screen: it switches a paint view on and off, feeds it brushes and colours, drops
 * stickers over it and slides a share panel in and out. ShowPaintView takes the screenshot and
 * activates the object, onEnable puts tools and panel in their starting state, and Assign connects
 * the painting to its material shortly after the first frame. Buttons come in as the named actions
 * registered below, while sharing, logging out and going home leave as messages to the screen's
 * own object. The panel's state is isShowing together with the repeating FBIsLoggedInLoop, which
 * Action_Share_Btn cancels before it opens or closes anything.
 */
#include "vantu/tools/paint_screen.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "vantu/animation2d.h"
#include "vantu/button_x.h"
#include "vantu/lasting.h"
#include "vantu/tools/paint_view.h"
#include "vantu/tools/scroll_view.h"
#include "vantu/touch_drag.h"
#include "vantu/ui.h"

namespace vantu {
namespace {

using Animation2D::DoAnimate;
using Animation2D::StopAndRemoveAllAnimations;
using engine::Random;
using engine::Receiver;

constexpr Vector3 farAway{10000, 10000, 10000};
// x, y, width and height as shares of the screen. 0.27 + 0.73 = 1, so the area reaches one edge
// and leaves out a strip of 27 percent at the other.
constexpr Rect aboveTheTray{0, 0.27f, 1, 0.73f};
constexpr float assignDelay = 0.1f;
constexpr float tweenLength = 0.5f;

constexpr int rainbowSpeed = 10;
constexpr int eraserIndex = 1;
constexpr int rainbowIndex = 2;
constexpr int firstColorIndex = 3;
constexpr int roundBrushMagnification = 2;

constexpr Vector3 stickerOrigin{0.4436823f, 4.448884f, 1.647009f};
constexpr float stickerRise = 4;
constexpr Vector3 stickerTwist{0, 0, 120};
constexpr Vector3 stickerColliderSize{1, 1, 0.01f};

constexpr Vector3 logOutHidden{0, 0, 1};
constexpr Vector3 logOutShown{-1.19103f, 0, 1};
constexpr Vector3 hidingDepth{0, 0, 0.5f};
constexpr float buttonStagger = 0.2f;
constexpr float openingDelay = 0.2f;
constexpr float closingDelay = 0.3f;
constexpr float logOutOpeningDelay = 0.7f;
constexpr float logOutLoopDelay = 0.5f;
constexpr float logInCheckInterval = 3;

}  // namespace

void VantuPaintViewTest::describe(TypeBuilder<VantuPaintViewTest>& type) {
    type.field("screen", &VantuPaintViewTest::screen)
        .field("vantuPaintView", &VantuPaintViewTest::vantuPaintView)
        .field("ApplyHere", &VantuPaintViewTest::ApplyHere)
        .field("DefaultDrawTexture", &VantuPaintViewTest::DefaultDrawTexture)
        .field("cam", &VantuPaintViewTest::cam)
        .field("removeBrushTexture", &VantuPaintViewTest::removeBrushTexture)
        .field("ToolScrolls", &VantuPaintViewTest::ToolScrolls)
        .field("ToolScrollViews", &VantuPaintViewTest::ToolScrollViews)
        .field("colorCodes", &VantuPaintViewTest::colorCodes)
        .field("screenParent", &VantuPaintViewTest::screenParent)
        .field("brushShapeScrollView", &VantuPaintViewTest::brushShapeScrollView)
        .field("clipArtsParent", &VantuPaintViewTest::clipArtsParent)
        .field("animationCurve", &VantuPaintViewTest::animationCurve)
        .field("shareBtnsAnimationCurves", &VantuPaintViewTest::shareBtnsAnimationCurves)
        .field("shareBtn", &VantuPaintViewTest::shareBtn)
        .field("FBLogOutBtn", &VantuPaintViewTest::FBLogOutBtn)
        .field("ShareBtns", &VantuPaintViewTest::ShareBtns)
        .field("ShareBtnsLocalPosition", &VantuPaintViewTest::ShareBtnsLocalPosition);
    describeActions(type);
}

// These strings are the link to callers. invoke and cancelInvoke use "Assign" and
// "FBIsLoggedInLoop" by name, so renaming either means changing the calls too. Actions with an
// index receive the number of the pressed element; the lambdas fix the tool or message for buttons
// that have none.
void VantuPaintViewTest::describeActions(TypeBuilder<VantuPaintViewTest>& type) {
    type.action("Action_BrushColor_Btn", [](VantuPaintViewTest& self) { self.chooseTool(BrushColor); })
        .action("Action_BrushShape_Btn", [](VantuPaintViewTest& self) { self.chooseTool(BrushShape); })
        .action("Action_ClipArt1_Btn", [](VantuPaintViewTest& self) { self.chooseTool(ClipArt1); })
        .action("Action_ClipArt2_Btn", [](VantuPaintViewTest& self) { self.chooseTool(ClipArt2); })
        .action("Action_BrushColor", &VantuPaintViewTest::Action_BrushColor)
        .action("Action_BrushShape", &VantuPaintViewTest::Action_BrushShape)
        .action("Action_ClipArt_1", [](VantuPaintViewTest& self) { self.placeSticker(ClipArt1); })
        .action("Action_ClipArt_2", [](VantuPaintViewTest& self) { self.placeSticker(ClipArt2); })
        .action("Action_Delete_Btn", &VantuPaintViewTest::Action_Delete_Btn)
        .action("Action_Home_Btn", &VantuPaintViewTest::Action_Home_Btn)
        .action("Action_Share_Btn", &VantuPaintViewTest::Action_Share_Btn)
        .action("Action_Btn1_Facebook", [](VantuPaintViewTest& self) { self.share("Share_FB"); })
        .action("Action_Btn2_Twitter", [](VantuPaintViewTest& self) { self.share("Share_Twitter"); })
        .action("Action_Btn3_Email", [](VantuPaintViewTest& self) { self.share("Share_Mail"); })
        .action("Action_Btn4_Save", [](VantuPaintViewTest& self) { self.share("Share_Save"); })
        .action("Action_Btn1_Facebook_LogOut",
                [](VantuPaintViewTest& self) { self.sceneObject().sendMessage("LogOutFB", {}, Receiver::Optional); })
        .action("Assign", &VantuPaintViewTest::Assign)
        .action("FBIsLoggedInLoop", &VantuPaintViewTest::FBIsLoggedInLoop);
}

Handle<VantuPaintViewTest> VantuPaintViewTest::Instance() {
    static Handle<VantuPaintViewTest> instance;
    // The handle is tested on each call, so an empty one leads to a new screen instead of being
    // returned.
    if (!instance) instance = instantiateLasting<VantuPaintViewTest>("Vantu/Paint View/VantuPaintView", farAway);
    return instance;
}

void VantuPaintViewTest::ShowPaintView(const Handle<Camera>& takeScreenShotFrom) {
    // The picture is taken before the object is activated, so that this screen does not appear in
    // its own background.
    screen->material()->setMainTexture(UI::TakeScreenShot(takeScreenShotFrom));
    sceneObject().setActive(true);
    engine::Resources::sweepUnused();  // The screenshot before this one.
}

void VantuPaintViewTest::onEnable() {
    SetToShareBtn();
    screenParent->setLocalScale({UI::aspectRatio(), 1, 1});
    chooseTool(BrushColor);
    TouchDragManager::Instance()->SetCamera(cam);
    TouchDragManager::Instance()->setDrag2DRectNormalized(aboveTheTray);
}

void VantuPaintViewTest::onFirstFrame() {
    // The paint view creates its picture in its own first frame and then disables itself. The
    // delay lets that happen first; otherwise Assign would pass on an empty handle and its
    // enabling would be undone.
    invoke("Assign", assignDelay);
}

void VantuPaintViewTest::Assign() {
    ApplyHere->setMainTexture(vantuPaintView->PaintViewRenderTex);
    vantuPaintView->setEnabled(true);
    vantuPaintView->SpeedOfRedToBlue = rainbowSpeed;
    vantuPaintView->setColorMode(VantuPaintView::ColorMode::REDTOBLUE);
    vantuPaintView->DrawBrush = DefaultDrawTexture;
}

void VantuPaintViewTest::onFrame() {
    ButtonXExtension::ProcessInput(this, cam);
}

// Painting runs only for the two brush tools, so dragging a sticker leaves no paint. The tool's
// value is also its index in ToolScrolls and ToolScrollViews, so the order of the enum must match
// those arrays.
void VantuPaintViewTest::chooseTool(Tool tool) {
    vantuPaintView->setEnabled(tool == BrushColor || tool == BrushShape);
    ShowToolScroll(tool);
}

void VantuPaintViewTest::ShowToolScroll(int index) {
    for (int i = 0; i < toolCount; ++i) {
        if (ToolScrolls[i]) ToolScrolls[i]->setActive(i == index);
    }
}

// Erasing is derived from the texture itself, so choosing any other brush ends it. The side is the
// texture's width times the magnification, in the picture's pixels: a brush 64 wide at
// magnification 2 stamps squares of 128.
void VantuPaintViewTest::useBrush(const Handle<Texture>& brush, int magnification) {
    vantuPaintView->DrawBrush = brush;
    vantuPaintView->isErasing = brush == removeBrushTexture;
    vantuPaintView->BrushSizeNormalizedToScreenHeight = brush->size().x * magnification;
}

void VantuPaintViewTest::Action_BrushColor(int index) {
    if (index == eraserIndex) useBrush(removeBrushTexture, roundBrushMagnification);
    // The eraser is finished here, and an index of 0 or less changes nothing.
    if (index <= eraserIndex) return;

    if (index == rainbowIndex) {
        vantuPaintView->setColorMode(VantuPaintView::ColorMode::REDTOBLUE);
    } else {
        // Index 3 reads colorCodes[0], index 4 reads colorCodes[1]. `at` throws past the end, and
        // since it runs before the mode is set, the brush is then unchanged.
        const Color color = colorCodes.at(index - firstColorIndex);
        vantuPaintView->setColorMode(VantuPaintView::ColorMode::COLORGIVEN);
        // This has to follow setColorMode, which turns the brush white.
        vantuPaintView->PaintViewColor->setColor(color);
    }
    // Only the eraser is replaced by the default brush. A shape picked earlier stays when just the
    // colour changes.
    if (vantuPaintView->isErasing) useBrush(DefaultDrawTexture, roundBrushMagnification);
}

void VantuPaintViewTest::Action_BrushShape(int /*index*/) {
    // The index is not needed, because the carousel remembers the renderer that was touched.
    // Shapes are stamped at their texture's own width.
    useBrush(pictureOf(*brushShapeScrollView->LastHittedRenderer), 1);
}

// Builds a textured quad under clipArtsParent, starts it at the pointer and lets it glide to a
// random resting place while it turns upright. It relies on the tool's carousel having set
// LastHittedRenderer.
void VantuPaintViewTest::placeSticker(Tool tool) {
    const Handle<Texture> picture = pictureOf(*ToolScrollViews[tool]->LastHittedRenderer);
    const auto object = SceneObject::create("Quad", clipArtsParent);
    const auto renderer = object->addComponent<engine::MeshRenderer>();
    renderer->setSharedMesh(engine::Resources::load<engine::Mesh>("meshes/quad"));
    // Each sticker gets a material of its own, since the picture belongs to the material. The mesh
    // can be shared.
    renderer->setSharedMaterial(engine::create<Material>(engine::Shader::find("Unlit/Transparent"), picture));
    object->addComponent<engine::BoxCollider>()->setSize(stickerColliderSize);

    const Handle sticker(&object->transform());
    // x ends up between about -0.556 and 1.444, y between about 4.449 and 8.449, so stickers
    // placed one after another rarely cover each other exactly.
    const Vector3 rest = stickerOrigin + Vector3{Random::range(-1.0f, 1.0f), Random::range(0.0f, stickerRise), 0};
    sticker->setLocalPosition(rest);
    sticker->setLocalEulerAngles(stickerTwist);
    // The sticker was first put at its resting place so that its world z can be read here. Only x
    // and y come from the pointer, and the depth stays that of the resting place.
    sticker->setPosition(cam->screenToWorld(engine::Input::mousePosition()).withZ(sticker->position().z));

    DoAnimate(sticker, rest, AnimationMode::LocalPosition, false, 0, animationCurve, tweenLength);
    DoAnimate(sticker, {}, AnimationMode::LocalEulerAngles, false, 0, animationCurve, tweenLength);
    TouchDragExtensions::AddDragListener(sticker);
}

void VantuPaintViewTest::removeStickers() {
    for (const auto& sticker : clipArtsParent->children()) engine::destroy(&sticker->sceneObject());
    engine::Resources::sweepUnused();

    // `Instance` would make a new manager while the app is shutting down.
    for (const auto& manager : engine::Scene::findComponents<TouchDragManager>()) manager->RemoveAllDragListeners();
}

void VantuPaintViewTest::Action_Delete_Btn() {
    vantuPaintView->Clear();
    removeStickers();
}

// The message goes out before the object is switched off. Switching off runs onDisable, which
// removes the stickers, but the paint stays in the picture until Clear.
void VantuPaintViewTest::Action_Home_Btn() {
    sceneObject().sendMessage("HomeCallBack", {}, Receiver::Optional);
    sceneObject().setActive(false);
}

Vector3 VantuPaintViewTest::behindShareButton() const {
    return shareBtn->position() + hidingDepth;
}

// Puts the panel in its closed state at once, without a glide. Animations are stopped before the
// positions are set, since one still running or waiting would move the button away again.
void VantuPaintViewTest::SetToShareBtn() {
    isShowing = false;
    StopAndRemoveAllAnimations(FBLogOutBtn);
    FBLogOutBtn->setLocalPosition(logOutHidden);
    for (const auto& button : ShareBtns) {
        StopAndRemoveAllAnimations(button);
        button->setPosition(behindShareButton());
    }
}

void VantuPaintViewTest::Action_Share_Btn() {
    // Cancelling first keeps a single loop alive: opening starts a new one, and closing leaves
    // none.
    cancelInvoke("FBIsLoggedInLoop");
    if (isShowing) {
        closeSharePanel();
    } else {
        openSharePanel();
    }
}

void VantuPaintViewTest::openSharePanel() {
    SetToShareBtn();
    isShowing = true;
    // Taken after SetToShareBtn has put the buttons back, so the opened panel is not in the shared
    // picture.
    textureToShare = UI::TakeScreenShot(cam);
    engine::Resources::sweepUnused();

    if (isFBLoggedIn) slideLogOutButton(true, logOutOpeningDelay);
    // The buttons start one after another at 0.2, 0.4, 0.6 and 0.8 seconds, and the last arrives
    // at 1.3.
    for (int i = 0; i < shareButtonCount; ++i) {
        DoAnimate(ShareBtns[i], ShareBtnsLocalPosition[i], AnimationMode::LocalPosition, false,
                  buttonStagger * i + openingDelay, shareBtnsAnimationCurves, tweenLength);
    }
    invoke("FBIsLoggedInLoop", logInCheckInterval);
}

void VantuPaintViewTest::closeSharePanel() {
    isShowing = false;
    StopAndRemoveAllAnimations(FBLogOutBtn);
    slideLogOutButton(false, 0);
    for (int i = 0; i < shareButtonCount; ++i) {
        // The target is the share button's place in the world, hence Position here, while opening
        // uses positions local to the parent. The starts are at 0.3, 0.5, 0.7 and 0.9 seconds.
        DoAnimate(ShareBtns[i], behindShareButton(), AnimationMode::Position, false, buttonStagger * i + closingDelay,
                  shareBtnsAnimationCurves, tweenLength);
    }
}

// Calls itself again every 3 seconds, so a log-in or log-out while the panel is open moves the
// button within about that time plus the slide. It goes on until cancelInvoke is called.
void VantuPaintViewTest::FBIsLoggedInLoop() {
    if (isShowing) slideLogOutButton(isFBLoggedIn, logOutLoopDelay);
    invoke("FBIsLoggedInLoop", logInCheckInterval);
}

void VantuPaintViewTest::slideLogOutButton(bool visible, float delay) {
    DoAnimate(FBLogOutBtn, visible ? logOutShown : logOutHidden, AnimationMode::LocalPosition, false, delay,
              shareBtnsAnimationCurves, tweenLength);
}

// Sends the picture taken when the panel opened, so paint added since then is not in it. With an
// optional receiver, a scene without a component for the message is accepted.
void VantuPaintViewTest::share(std::string_view message) {
    sceneObject().sendMessage(message, textureToShare, Receiver::Optional);
}

// "HomeCallBack" must stay the same string that Action_Home_Btn sends. scriptToCallFrom has to be
// set before then, because the call goes straight through it.
void PaintViewHomeCallBack::describe(TypeBuilder<PaintViewHomeCallBack>& type) {
    type.field("scriptToCallFrom", &PaintViewHomeCallBack::scriptToCallFrom)
        .field("MethodToCall", &PaintViewHomeCallBack::MethodToCall)
        .action("HomeCallBack", &PaintViewHomeCallBack::HomeCallBack);
}

}  // namespace vantu
