/*
 * Drives a scroll view with simulated fingers and checks where its target goes, when a drag hands
 * an element to the game, and which collider a tap meets. The fixture joins the view, one element
 * and a recording game component; a test then drags or taps and reads the target, the list's
 * position or the recorded calls. The target moves at once and the list follows it over later
 * frames, so checks of the list itself step some seconds first.
 */
#include "vantu/tools/scroll_view.h"

#include "engine/physics/collider.h"
#include "tests/vantu/vantu_test.h"

namespace {

using namespace vantu;
using testing::ElementsAre;
using testing::IsEmpty;

/// A window across the middle of the screen, with the touch-down element "card$7" at its centre.
class ScrollView : public test::VantuTest {
protected:
    void SetUp() override {
        view->transform().setPosition({-3.568745f, 0, 0});
        view->UICamera = camera;
        view->EventDelegate = game;
        view->endOfScrollX = -30;
        view->MethodName = "card";
        view->doGetTouchDownEvent = true;

        element =
            spawn("{use: VantuData/Button, name: card$7, at: [0, 0, -0.1], ButtonX: {doGetEventOfTouchDown: true}}");
        element->transform().setParent(view->AllElements);
        element->getComponent<ButtonX>()->scrollViewAssigned = view;
        step();
    }

    // Bounces back before the drag, so calls in one test do not add up. The result is the shift of
    // the target, which the list may not have reached yet.
    float scrolledBy(Vector2 move, int frames) {
        view->BounceToStart();
        drag(centre, centre + move, frames);
        return view->TargetPoint.x - VantuScrollView::startPoint.x;
    }

    // Initialised after the base constructor has registered the types and spawned the camera, and
    // before `SetUp` joins them.
    Handle<test::ButtonGame> game = make<test::ButtonGame>();
    Handle<VantuScrollView> view = VantuScrollView::CreateScrollView();
    Handle<SceneObject> element;
};

TEST_F(ScrollView, ScrollsByTheFingersSpeedWithinItsLimits) {
    // 128 pixels are 128 * 10 / 768 = 1.67 units, so the target runs 2.25 times as far as the
    // finger.
    EXPECT_NEAR(scrolledBy({-128, 0}, 4), -3.75f, 0.01f);
    // The start is the limit on this side, so a drag to the right adds nothing.
    EXPECT_EQ(scrolledBy({128, 0}, 4), 0);
    // A drag that goes more up than across does not scroll a row.
    EXPECT_EQ(scrolledBy({-20, 50}, 4), 0);

    view->endOfScrollX = -5;
    scrolledBy({-250, 0}, 2);
    stepSeconds(3);
    EXPECT_NEAR(view->AllElements->localPosition().x, -5, 1e-3f);
}

TEST_F(ScrollView, AGridScrollsUpwards) {
    view->currentScrollViewType = VantuScrollView::Type::BOX;
    view->endOfScrollX = 1;
    // In this type `endOfScrollX` bounds the target's y, and x stays put.
    EXPECT_EQ(scrolledBy({0, 50}, 2), 0);
    EXPECT_EQ(view->TargetPoint.y, 1);
}

TEST_F(ScrollView, AFingerThatWasAlreadyDownDoesNotScroll) {
    // The finger lands while the view is off, so the view never sees the touch begin.
    view->setEnabled(false);
    fingerDown(centre);
    step();
    view->setEnabled(true);
    for (const float x : {500.0f, 400.0f}) {
        fingerMove({x, centre.y});
        step();
    }
    EXPECT_EQ(view->TargetPoint, VantuScrollView::startPoint);
}

TEST_F(ScrollView, AnElementIsPulledOutOnlyOfASettledRow) {
    drag(centre, centre + Vector2{0, 200});
    // The 7 comes from the name "card$7". Emptying the calls here lets the last check see the
    // second drag alone.
    EXPECT_THAT(std::exchange(game->calls, {}), ElementsAre("card down 7"));
    EXPECT_EQ(view->LastHittedScrollElement, element);
    stepSeconds(1);

    // Half a unit between target and list leaves the row unsettled, and the same drag now calls
    // nothing.
    view->TargetPoint.x -= 0.5f;
    drag(centre, centre + Vector2{0, 200});
    EXPECT_THAT(game->calls, IsEmpty());
}

TEST_F(ScrollView, LocksAndSideGuardsKeepFingersOff) {
    view->ScrollElements = {spawn("{at: [0, 4], BoxCollider: {}}"), element};
    view->ScrollLocks = {SceneObject::create(), SceneObject::create()};
    view->Locks(true);
    drag(centre, centre + Vector2{0, 200});
    EXPECT_THAT(game->calls, IsEmpty());
    EXPECT_FALSE(view->ScrollLocks[0]->activeSelf());

    view->Locks(false);
    view->AddForeGroundColliders();
    tap(centre);
    EXPECT_EQ(ButtonXExtension::lastHitInfo().collider->name(), "card$7");
    // 492 pixels left of the centre, where a side guard takes the tap.
    tap({20, centre.y});
    EXPECT_EQ(ButtonXExtension::lastHitInfo().collider->name(), "ForeGround");
}

}  // namespace
