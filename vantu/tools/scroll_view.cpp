/*
 * Moves a row or grid of elements towards a target point and shifts that target when the finger
 * flicks inside the window. Each frame onFrame passes input to the buttons, glides the elements,
 * and then lets trackFinger choose between scroll, inside the window, and leaveWindow, outside it.
 * ButtonDownDone notes a pressed element, and leaveWindow can turn that press into a pull that is
 * reported to EventDelegate. The window's screen rectangle is measured only by RecalulateBounds,
 * so it must be called again when the camera or the window changes.
 */
#include "vantu/tools/scroll_view.h"

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "vantu/button_x.h"
#include "vantu/input_x.h"
#include "vantu/ui.h"

namespace vantu {
namespace {

using engine::BoxCollider;
using engine::Resources;

constexpr float settleRate = 5;
constexpr float settledDistance = 0.1f;
// Scales the finger's speed, in screen widths per second, to the distance the target moves.
constexpr float flickStrength = 0.5f;

constexpr Vector3 windowSize{7.13749f, 1.624954f, 1};
// x is half the window's width, which puts the window's left edge at x = 0 of the view.
constexpr Vector3 windowCentre{3.568745f, 0, 0.06986117f};
constexpr float foreGroundZ = -0.1590052f;
constexpr float elementsScale = 0.84f;
constexpr Vector3 elementSize{1.344876f, 1.344876f, 1};
constexpr float colliderDepth = 0.01f;
constexpr float sideGuardWidth = 1000;

Transform& addChild(Transform& parent, std::string_view name, Vector3 position, Vector3 scale = Vector3::one()) {
    Transform& child = SceneObject::create(name, &parent)->transform();
    child.setLocalPosition(position);
    child.setLocalScale(scale);
    return child;
}

Handle<Renderer> addMesh(Transform& owner, std::string_view mesh, std::string_view material = {}) {
    const auto renderer = owner.sceneObject().addComponent<engine::MeshRenderer>();
    renderer->setSharedMesh(Resources::load<engine::Mesh>(mesh));
    // Without a material name the renderer is left without one, as for the window's background,
    // which the caller then supplies.
    if (!material.empty()) renderer->setSharedMaterial(Resources::load<Material>(material));
    return renderer;
}

}  // namespace

void VantuScrollView::describe(TypeBuilder<VantuScrollView>& type) {
    type.field("ScrollElements", &VantuScrollView::ScrollElements)
        .field("ScrollLocks", &VantuScrollView::ScrollLocks)
        .field("LockSinceIndex", &VantuScrollView::LockSinceIndex)
        .field("MethodName", &VantuScrollView::MethodName)
        .field("doGetTouchDownEvent", &VantuScrollView::doGetTouchDownEvent)
        .field("EventDelegate", &VantuScrollView::EventDelegate)
        .field("UICamera", &VantuScrollView::UICamera)
        .field("BGRenderer", &VantuScrollView::BGRenderer)
        .field("ForeGround", &VantuScrollView::ForeGround)
        .field("currentScrollViewType", &VantuScrollView::currentScrollViewType)
        .field("currentMode", &VantuScrollView::currentMode)
        .field("AllElements", &VantuScrollView::AllElements)
        .field("endOfScrollX", &VantuScrollView::endOfScrollX)
        .field("TargetPoint", &VantuScrollView::TargetPoint)
        .action("ButtonDownDone", &VantuScrollView::ButtonDownDone)
        .action("ButtonUpDone", &VantuScrollView::ButtonUpDone)
        .action("BounceToStart", &VantuScrollView::BounceToStart)
        .action("RecalulateBounds", &VantuScrollView::RecalulateBounds)
        .action("Locks", &VantuScrollView::Locks);
}

// The tree is FullParent with BG, ForeGround and MainParent below it, and AllElements with one
// sample element inside MainParent. FullParent is moved back by the window's depth so that the
// background lies at z = 0. Set UICamera and EventDelegate afterwards; if the first frame has
// already passed, call RecalulateBounds as well, or the window's rectangle stays empty.
Handle<VantuScrollView> VantuScrollView::CreateScrollView() {
    const auto view = SceneObject::create("ScrollView")->addComponent<VantuScrollView>();
    Transform& fullParent = addChild(view->transform(), "FullParent", {0, 0, -windowCentre.z});

    Transform& window = addChild(fullParent, "BG", windowCentre, windowSize);
    view->BGRenderer = addMesh(window, "meshes/quad");
    window.sceneObject().addComponent<BoxCollider>()->setSize({1, 1, colliderDepth});

    Transform& frame = addChild(fullParent, "ForeGround", windowCentre.withZ(foreGroundZ), windowSize);
    addMesh(frame, "meshes/quad", "VantuData/Materials/scrollForeground");
    view->ForeGround = &frame.sceneObject();

    Transform& mainParent = addChild(fullParent, "MainParent", windowCentre);
    view->AllElements = &addChild(mainParent, "AllElements", startPoint, Vector3::one() * elementsScale);

    Transform& element = addChild(*view->AllElements, "Element", {}, elementSize);
    element.setLocalEulerAngles({0, 180, 0});
    // The sample element's renderer is off, so an unfilled view shows no element.
    addMesh(element, "VantuData/Models/Plane_LeftAnchor", "VantuData/Materials/scrollElement")->setEnabled(false);
    return view;
}

void VantuScrollView::ButtonDownDone(int index) {
    isBtnInDownState = true;
    indexOfLastBtnDown = index;
}

// Moves only the target; the elements follow over the next frames in onFrame.
void VantuScrollView::BounceToStart() {
    if (currentScrollViewType == Type::BOX) {
        TargetPoint.y = 0;
    } else {
        TargetPoint.x = startPoint.x;
    }
}

void VantuScrollView::RecalulateBounds() {
    if (UICamera) ScrollRect = UI::FindRectFromQuad(BGRenderer->transform(), *UICamera);
}

// Lock i belongs to element i, so there must be at least as many elements as locks. With
// LockSinceIndex 1 and three locks, element 0 stays free and 1 and 2 are covered. The collider
// follows activeInHierarchy, which also depends on the parents, so call this while the carousel is
// active.
void VantuScrollView::Locks(bool doEnable) {
    for (int i = 0; i < std::ssize(ScrollLocks); ++i) {
        ScrollLocks[i]->setActive(doEnable && i >= LockSinceIndex);
        ScrollElements.at(i)->getComponent<engine::Collider>()->setEnabled(!ScrollLocks[i]->activeInHierarchy());
    }
}

// Sizes are in units of the foreground quad, which reaches from -0.5 to 0.5. A guard 1000 wide
// centred at 500.5 therefore begins exactly at the edge. Each call adds another pair, so one call
// is enough.
void VantuScrollView::AddForeGroundColliders() {
    for (const float side : {1.0f, -1.0f}) {
        const auto guard = ForeGround->addComponent<BoxCollider>();
        guard->setSize({sideGuardWidth, 1, colliderDepth});
        guard->setCenter({side * (sideGuardWidth + 1) / 2, 0, -colliderDepth});
    }
}

void VantuScrollView::onEnable() {
    previousTouchExist = false;  // It may have missed the release.
    BounceToStart();
}

void VantuScrollView::onFrame() {
    if (UICamera) ButtonXExtension::ProcessInput(EventDelegate, UICamera);

    // At 60 frames a second each frame covers 5/60, about 8 percent, of the remaining distance, so
    // the glide slows down towards the target.
    AllElements->setLocalPosition(lerp(AllElements->localPosition(), TargetPoint, engine::Time::delta() * settleRate));
    // Measured after the move and before trackFinger, because leaveWindow uses it to tell whether
    // the elements have settled.
    lerpDifference = AllElements->localPosition() - TargetPoint;
    trackFinger();
}

void VantuScrollView::trackFinger() {
    const Vector2 pointer = engine::Input::mousePosition();
    if (InputX::GetMouseButtonUp(0)) {
        previousTouchExist = false;
    } else if (InputX::GetMouseButtonDown(0)) {
        previousTouchExist = true;
        lastMousePosition = pointer;
        // The start is only recorded here; movement counts from the next frame on.
        timeWhenTouchStarted = engine::Time::unscaledTime();
    } else if (previousTouchExist && InputX::GetMouseButton(0)) {
        if (ScrollRect.contains(pointer)) {
            scroll(pointer);
        } else {
            leaveWindow();
        }
    }
}

// Turns the movement since the last accepted point into a shift of the target. Movement mostly
// across the scroll direction is not accepted and leaves that point as it is, so it keeps adding
// up until the finger moves along.
void VantuScrollView::scroll(Vector2 pointer) {
    const Vector2 moved = pointer - lastMousePosition;
    const bool alongX = currentScrollViewType == Type::SINGLE && currentMode == Mode::HORIZONTAL;
    const float along = alongX ? moved.x : -moved.y;
    const float across = alongX ? moved.y : moved.x;
    const float elapsed = engine::Time::unscaledTime() - timeWhenTouchStarted;

    isScrolling = std::abs(along) >= std::abs(across);
    // The time is a divisor below, so a frame in which none has passed is skipped.
    if (!isScrolling || elapsed <= 0) return;

    // 54 pixels on a width of 1080 in 0.02 seconds are 0.05 widths, or 2.5 per second, and shift
    // the target by 1.25.
    const float step = along / UI::screenWidth() / elapsed * flickStrength;
    if (currentScrollViewType == Type::BOX) {
        TargetPoint.y = engine::clamp(TargetPoint.y - step, 0, endOfScrollX);
    } else {
        // The upper limit is applied last and wins: while endOfScrollX is still 0, greater than
        // startPoint.x, the row simply stays at its start.
        TargetPoint.x = std::min(std::max(TargetPoint.x + step, endOfScrollX), startPoint.x);
    }
    // Restarting time and point makes the next step measure the current speed, not the average
    // since the press.
    timeWhenTouchStarted = engine::Time::unscaledTime();
    lastMousePosition = pointer;
}

// Ends the tracking, so this runs at most once per press, and decides whether the finger has
// pulled an element out of a row. That takes a pressed element, a last movement across the row,
// and elements within 0.1 of their target.
void VantuScrollView::leaveWindow() {
    previousTouchExist = false;

    const float unsettled = std::abs(currentMode == Mode::VERTICAL ? lerpDifference.y : lerpDifference.x);
    const bool pulling = isBtnInDownState && doGetTouchDownEvent && !isScrolling && unsettled <= settledDistance;
    if (currentScrollViewType != Type::SINGLE || !pulling) return;

    isBtnInDownState = false;
    // The hit fields are filled before the message is sent, so the receiver can read them.
    // LastHittedIfBtnDown must already point to the moving child, whose parent is taken as the
    // element.
    LastHittedRenderer = LastHittedIfBtnDown->sceneObject().getComponent<Renderer>();
    LastHittedScrollElement = &LastHittedIfBtnDown->parent()->sceneObject();
    EventDelegate->sceneObject().sendMessage("Action_" + MethodName + "_TouchDown", indexOfLastBtnDown);
}

}  // namespace vantu
