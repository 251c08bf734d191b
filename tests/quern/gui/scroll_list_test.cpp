/*
 * Moves simulated fingers over scrolling lists and checks where the lists come to rest and which
 * events reach the hub. A test builds its scene from text, feeds fingers in, steps the engine and
 * then reads positions or takes the recorded events. Taking them empties the record, so a check
 * sees just what came since the last one, and a snap has to be taken before a later click can be
 * compared.
 */
#include "quern/gui/scroll_list.h"

#include "quern/gui/scroll_list_static.h"
#include "tests/quern/gui/gui_test.h"

namespace quern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScrollLists : public GuiTest {
protected:
    /// Six buttons, 300 apart behind a window of 900, tuned as docs/content.md suggests. The first is in the middle.
    void showStrip(const std::string& settings = "") {
        // The settings land inside the list's own map, after its last comma, so they are written
        // as further "key: value" pairs.
        show(R"(
- name: strip
  scrollList: {Reciever: hub, _horizontal: true, _min: [-450, -150], _max: [450, 150], _offset: [-450, 0],
    _elementSize: 300, _containedControls: ./*, MinimumDragThreshold: 12, ScrollDamping: 60, ScrollBack: 12,
    ScrollBackAcceleration: 30, Snap: true, SnapThreshold: 3, SnapLowThreshold: 3, SnapAcceleration: 30, )" +
             settings + R"(}
  children:
    - {repeat: 6, name: b<i>, at: [0, 0, -1], button: {Reciever: hub, ClickOnRelease: true, _boundsExtend: 100}})");
        list = find<scrollList>("strip");
    }

    // True if the first thing to arrive is one snap and nothing beside it; running out of time
    // gives false and leaves the record alone. Tests assert this before they read a position,
    // since the list is still moving until then.
    bool snaps() {
        return stepUntil([&] { return !hub->events.empty(); }, 2) && takeEvents() == std::vector<std::string>{"snap"};
    }

    Handle<scrollList> list;
};

TEST_F(ScrollLists, ATapClicksButADragScrollsAndSnaps) {
    showStrip();
    // An element counts for 300 here: six give -1200, and five give -900 once one is removed.
    EXPECT_EQ(list->ScrollBound(), -1200);
    // A travel of 5 stays below MinimumDragThreshold, 12, so the button at 300 still clicks.
    drag(at(300, 0), at(305, 0));
    EXPECT_THAT(takeEvents(), ElementsAre("b1"));
    // b2 is centred on 600, past the window's edge at 450, so there is nothing of it to tap.
    EXPECT_FALSE(find<control>("b2")->tapArea());

    // A drag of -250 ends nearer to -300 than to 0, which brings b1 to the middle, where the next
    // tap finds it.
    drag(at(300, 0), at(50, 0), 25);
    ASSERT_TRUE(snaps());
    EXPECT_EQ(list->ScrollPosition(), -300);
    EXPECT_EQ(list->SnappedElement()->name(), "b1");
    tap(at(0, 0));
    EXPECT_THAT(takeEvents(), ElementsAre("b1"));
}

TEST_F(ScrollLists, ItGivesWayBeyondItsEndAndComesBack) {
    showStrip();
    fingerDown(at(0, 0));
    for (const float x : {0.0f, 40.0f, 80.0f}) {
        fingerMove(at(x, 0));
        step();
    }
    // The finger is 80 from its start, but the list counts 60 as out of bounds and shows only half
    // of that.
    EXPECT_NEAR(list->GetOutOfBounds(), 60, 0.01f);
    EXPECT_NEAR(list->position2().x, 30, 0.01f);
    fingerUp();
    ASSERT_TRUE(snaps());
    stepSeconds(1);
    EXPECT_NEAR(list->position2().x, 0, 10);
}

TEST_F(ScrollLists, AnotherFingersLiftNeitherEndsTheDragNorClicks) {
    showStrip();
    fingerDown(at(0, 0), 0);
    step();
    fingerDown(at(300, 0), 1);
    step();
    fingerUp(0);
    step();
    EXPECT_TRUE(list->IsDragging());

    // The travel is measured from where finger 1 came down: 300 to 200 scrolls by -100, with no
    // jump from finger 0.
    fingerMove(at(200, 0), 1);
    step();
    EXPECT_NEAR(list->ScrollPosition(), -100, 0.01f);
    fingerUp(1);
    step();
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(ScrollLists, AFlickMovesOneElementHoweverFarTheFingerGoes) {
    showStrip("SimpleFlick: true");
    // A travel of 800 spans more than two elements of 300, yet the list may move by one.
    drag(at(400, 0), at(-400, 0));
    ASSERT_TRUE(snaps());
    EXPECT_EQ(list->ScrollPosition(), -300);
}

TEST_F(ScrollLists, ALoopTurnsItsRingAndScalesByDistance) {
    showStrip("LoopContent: true, LoopOffset: 450, ScaleElementsFromCenter: true, ScaleElementsAmount: 1.5");
    list->forceScrollPosition(-150);
    list->LoopWrapAll();
    // The ring is 6 * 300 = 1800 long. With b1 at 0, b0 would lie at -300, so it wraps to -300 +
    // 1800 = 1500, behind the last button.
    EXPECT_THAT(find<control>("b1")->transform().localPosition(), test::isNear({0, 0, -1}));
    EXPECT_THAT(find<control>("b0")->transform().localPosition(), test::isNear({1500, 0, -1}));
    EXPECT_THAT(find<control>("b0")->transform().localScale(), test::isNear({0.5f, 0.5f, 1}));
}

TEST_F(ScrollLists, RemovingClosesTheGapAndDestroyedElementsAreSkipped) {
    showStrip();
    list->Remove(find<control>("b0"));
    EXPECT_EQ(find<control>("b1")->transform().localPosition().x, 0);
    EXPECT_EQ(list->ScrollBound(), -900);

    // b2 goes without a call to Remove, so the list has to cope with the loss when it repositions.
    engine::destroyNow(engine::Scene::find("b2"));
    list->RepositionControls();
    tap(at(0, 0));
    EXPECT_THAT(takeEvents(), ElementsAre("b1"));
}

TEST_F(ScrollLists, NoElementsOrNoSpacingIsHarmless) {
    show(R"(
- {name: empty, scrollList: {_min: [-200, -100], _max: [-10, 100], LoopContent: true, Snap: true}}
- {name: packed, scrollList: {_min: [10, -100], _max: [200, 100], LoopContent: true, Snap: true, _elementSize: 0,
   _containedControls: ./*}, children: [{repeat: 2, control: {}}]})");
    // No elements, or two of size 0, give a ring of length 0; dividing by that would leave a
    // position that is not finite.
    for (const auto& [name, x] : {std::pair{"empty", -100.0f}, {"packed", 100.0f}}) {
        drag(at(x, 0), at(x, 20));
        stepSeconds(1);
        EXPECT_TRUE(std::isfinite(find<scrollList>(name)->position2().y));
    }
    EXPECT_FALSE(find<scrollList>("empty")->SnappedElement());
}

TEST_F(ScrollLists, AStaticListKeepsItsLayoutAndStaysWhereItStops) {
    show(R"(
- name: page
  scrollListStatic: {_min: [-100, -300], _max: [100, 0], _invertDirection: true, ScrollBoundExtend: 500, ScrollDamping: 600,
    _containedControls: ./*}
  children: [{name: low, at: [0, -400, -1], button: {Reciever: hub, ClickOnRelease: true, _boundsExtend: 20}}])");
    // Moving up by 200 takes the button from -400 to -200. The click is then the only event, so no
    // snap came either.
    drag(at(0, -250), at(0, -50), 20);
    stepSeconds(0.5f);
    EXPECT_NEAR(find<control>("low")->position2().y, -200, 1);
    tap(at(0, -200));
    EXPECT_THAT(takeEvents(), ElementsAre("low"));
}

}  // namespace
}  // namespace quern
