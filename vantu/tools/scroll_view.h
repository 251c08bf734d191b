#pragma once

#include <string>
#include <vector>

#include "vantu/engine_types.h"

namespace vantu {

/// A carousel of buttons in a window, scrolled by flicks. The buttons are named with an index ("Sticker$3"), and their
/// actions go to `EventDelegate`.
class VantuScrollView : public Component {
public:
    enum class Type { SINGLE, BOX };           ///< A row along x, or a grid that scrolls along y.
    enum class Mode { HORIZONTAL, VERTICAL };  ///< Whether the window is turned by a quarter.

    /// Where the elements' parent rests at the start of a row.
    static constexpr Vector3 startPoint{-3.405421f, 0, -0.07000577f};

    static void describe(TypeBuilder<VantuScrollView>& type);

    /// Builds the objects of an empty scroll view. It waits for a camera and a receiver.
    static Handle<VantuScrollView> CreateScrollView();

    /// A touch-down element was pressed, and let go.
    void ButtonDownDone(int index);
    void ButtonUpDone() { isBtnInDownState = false; }

    /// Sends the elements gliding back to the start.
    void BounceToStart();
    /// Measures the window on the screen anew.
    void RecalulateBounds();
    /// Covers the elements from `LockSinceIndex` on, or uncovers all. A covered one cannot be pressed.
    void Locks(bool doEnable);
    /// Catches the presses on either side of the window, in front of the elements there.
    void AddForeGroundColliders();

    void onEnable() override;
    void onFirstFrame() override { RecalulateBounds(); }
    void onFrame() override;

    std::vector<Handle<SceneObject>> ScrollElements;
    std::vector<Handle<SceneObject>> ScrollLocks;
    int LockSinceIndex = 1;
    std::string MethodName = "ScrollElement";
    bool doGetTouchDownEvent = false;  ///< Pulling an element out calls "Action_<MethodName>_TouchDown".
    Handle<Component> EventDelegate;
    Handle<Camera> UICamera;
    Handle<Renderer> BGRenderer;  ///< The window.
    Handle<SceneObject> ForeGround;
    Type currentScrollViewType = Type::SINGLE;
    Mode currentMode = Mode::HORIZONTAL;
    Handle<Transform> AllElements;
    float endOfScrollX = 0;  ///< The far limit: the least x of a row, or the greatest y of a grid.
    Vector3 TargetPoint = startPoint;

    Handle<Transform> LastHittedIfBtnDown;  ///< The moving child of the pressed element.
    Handle<SceneObject> LastHittedScrollElement;
    Handle<Renderer> LastHittedRenderer;

private:
    void trackFinger();
    void scroll(Vector2 pointer);
    void leaveWindow();

    bool isBtnInDownState = false;
    int indexOfLastBtnDown = 0;
    Rect ScrollRect;
    Vector2 lastMousePosition;
    bool previousTouchExist = false;
    float timeWhenTouchStarted = 0;
    bool isScrolling = false;
    Vector3 lerpDifference;
};

}  // namespace vantu
