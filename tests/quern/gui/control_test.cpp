/*
 * Drives the controls through simulated fingers and a mouse, and checks which ones respond. Each
 * test loads its objects with show(), gives positions relative to the middle of the screen through
 * at(), and calls step() so that a frame handles the input. The hub object passes pointers to the
 * controls and notes each click by the sender's name; takeEvents() returns those names and empties
 * the list. A released finger needs another step, since the fixture checks at the end that no
 * pointer is active.
 */
#include "engine/input/input_feed.h"
#include "quern/gui/button.h"
#include "quern/gui/dragable.h"
#include "quern/gui/hover_control.h"
#include "quern/gui/panel.h"
#include "quern/localization/language_database.h"
#include "quern/render/sprite.h"
#include "tests/quern/gui/gui_test.h"

namespace quern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Controls = GuiTest;

// Both buttons cover the middle, and near wins as it is closer to the camera. It reaches 50 units
// to each side and far reaches 100, so 90 hits only far and 101 neither.
TEST_F(Controls, TheNearestButtonInTheMaskClicksOnThePress) {
    show(R"(
- {name: far, SpriteRenderer: {sprite: textures/white, size: 200}, button: hub}
- {name: near, at: [0, 0, -1], layer: Gui, button: {Reciever: hub, _boundsExtend: 50}})");
    fingerDown(at(50, 0));
    step();
    // The finger is still down here, so the click came from the press alone.
    EXPECT_THAT(takeEvents(), ElementsAre("near"));
    EXPECT_EQ(hub->clickPointer.pointer->state(), inputPointer2::guiInteraction);
    EXPECT_EQ(hub->clickPointer.worldPosition, Vector2(50, 0));
    fingerUp();
    step();

    tap(at(90, 0));
    // Leaving the Gui layer out of the mask takes near out of the hit test, so the tap in the
    // middle now falls through to far.
    control::hitMask = engine::Layers::mask({"Default"});
    EXPECT_FALSE(find<control>("near")->tapArea());
    EXPECT_TRUE(find<control>("far")->tapArea());
    tap(at(0, 0));
    EXPECT_THAT(takeEvents(), ElementsAre("far", "far"));

    tap(at(101, 0));
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_FALSE(control::lastHitControl);
}

// The button sits 5000 units away and is seen by the overlay camera. The release has to be
// converted by that same camera: 200 is then outside the button's 50 units and cancels the click,
// while 30 is inside.
TEST_F(Controls, AReleaseIsSeenThroughTheCameraOfThePress) {
    show(R"(
- {name: overlay, at: [5000, 0, -10], Camera: {cullingMask: Gui, depth: 1, clear: Depth}}
- {name: ok, at: [5000, 0], layer: Gui, button: {Reciever: hub, _boundsExtend: 50, ClickOnRelease: true}})");
    drag(at(0, 0), at(200, 0));
    EXPECT_THAT(takeEvents(), IsEmpty());
    drag(at(0, 0), at(30, 0));
    EXPECT_THAT(takeEvents(), ElementsAre("ok"));
}

TEST_F(Controls, TwoFingersWorkTwoButtonsAndOneButtonClicksOnce) {
    show(R"(
- {repeat: [a, b], name: <item>, step: [200, 0], button: {Reciever: hub, _boundsExtend: 50, ClickOnRelease: true}})");
    // In the first round the second finger is on b and lifts first, giving b and then a. In the
    // second round both fingers are on a, which reports one click for the two releases.
    for (const float secondX : {200.0f, 10.0f}) {
        fingerDown(at(0, 0), 0);
        fingerDown(at(secondX, 0), 1);
        step();
        fingerUp(1);
        step();
        fingerUp(0);
        step();
    }
    EXPECT_THAT(takeEvents(), ElementsAre("b", "a", "a"));
}

TEST_F(Controls, AClickMayDestroyButtons) {
    show(R"(
- {name: popup, children: [{repeat: 3, name: b<i>, step: [0, 0, 1], button: {Reciever: hub, _boundsExtend: 50}}]}
- {name: behind, at: [0, 0, 5], button: {_boundsExtend: 50}})");
    // The receiver destroys the popup and its three buttons while the click is still being
    // handled, so the code that sent it must cope with controls vanishing beneath it.
    hub->afterClick = [] { engine::destroyNow(engine::Scene::find("popup")); };
    tap(at(0, 0));
    EXPECT_THAT(takeEvents(), ElementsAre("b0"));
    EXPECT_THAT(log.errors(), IsEmpty());

    tap(at(0, 0));
    // With the popup gone the same tap reaches the button behind, which names no receiver and so
    // logs an error instead of clicking.
    EXPECT_TRUE(log.takeError("Button behind has no reciever."));
}

TEST_F(Controls, ASpriteButtonIsAsLargeAsItsPictureShowsThePressAndSounds) {
    show(
        "- {name: go, spriteEdit: {}, spriteButton: {Reciever: hub, NormalSprite: btn_play, PressedSprite: btn_back}}");
    const auto shown = [] { return find<sprite>("go")->spriteType()->name(); };
    // A width above 60 means the picture reaches beyond 30 to each side of the middle, where the
    // press below lands.
    EXPECT_GT(find<control>("go")->getWidth(), 60);
    button::GlobalDefaultClickSound = "click";
    fingerDown(at(30, 30));
    // The loudest sample has to rise above 0.01, which shows that the default click sound was
    // played.
    EXPECT_GT(std::ranges::max(recordSound(0.2f)), 0.01f);
    EXPECT_EQ(shown(), "btn_back");
    fingerUp();
    step();
    EXPECT_EQ(shown(), "btn_play");
}

TEST_F(Controls, APictureFollowsTheLanguage) {
    show(R"(
- use: languages/database
- {name: flag, spriteEdit: {}, spriteLanguageDependent: [btn_play, [[Swedish, btn_back]]]})");
    EXPECT_EQ(find<sprite>("flag")->spriteType()->name(), "btn_play");
    // The picture changes with the call itself; no step is needed in between.
    languageDatabase::setCurrentLanguage(SystemLanguageExtended::Swedish);
    EXPECT_EQ(find<sprite>("flag")->spriteType()->name(), "btn_back");
}

TEST_F(Controls, HoveringIsMeasuredInTheWorld) {
    show("- {name: tip, at: [-100, 0], hoverControl: {_boundsExtend: 20}}");
    engine::input::moveMouse(at(-110, 0));
    step();
    EXPECT_EQ(hoverControl::LastHovered, find<hoverControl>("tip"));
    engine::input::moveMouse(at(0, 0));
    step();
    EXPECT_FALSE(find<hoverControl>("tip")->isOver());
}

// A direction of 90 degrees means to the right. The move (10, 2) is about 10.2 long and 11 degrees
// off, so it starts a drag. The others fail in turn: 3 is under the minimum of 5, straight up is
// 90 degrees off, and 60 is over the maximum of 50.
TEST_F(Controls, ADragStartsOnlyInItsDirectionAndNotWithAJump) {
    show(
        "- {name: knob, Dragable: {_boundsExtend: 20, _minDragDelta: 5, _maxDragDelta: 50, _dragDirectionAngle: 90, "
        "_dragDirectionLimitDegrees: 30}}");
    const std::pair<Vector2, bool> moves[] = {{{10, 2}, true}, {{3, 0}, false}, {{0, 10}, false}, {{60, 0}, false}};
    for (const auto& [move, starts] : moves) {
        fingerDown(at(0, 0));
        step();
        fingerMove(at(move.x, move.y));
        step();
        EXPECT_EQ(find<Dragable>("knob")->IsDragging(), starts) << move.x;
        fingerUp();
        step();
        EXPECT_FALSE(find<Dragable>("knob")->IsDragging());
    }
}

TEST_F(Controls, APanelFillsRows) {
    show(R"(
- {name: wide, panel: {_boundsExtend: [260, 200], _contentInset: 10}}
- {name: corner, panel: {_boundsExtend: [260, 200], _rectAnchor: topLeft}}
- {name: narrow, panel: {_boundsExtend: 20}})");
    // The inset leaves 2 * (260 - 10) = 500 units, room for five elements 100 apart, so index 5
    // opens the second row.
    EXPECT_EQ(find<panel>("wide")->getLocalPos(5), Vector2(-200, -100));
    EXPECT_EQ(find<panel>("corner")->getLocalPos(6), Vector2(150, 50));
    // A panel too narrow for even one element does not wrap: index 3 is still in the first row.
    EXPECT_EQ(find<panel>("narrow")->getLocalPos(3), Vector2(330, 0));

    const auto element = make<control>();
    find<panel>("wide")->add(element);
    // The first element takes the start of the first row and is placed one unit nearer the camera
    // than the panel.
    EXPECT_THAT(element->position3(), test::isNear({-200, 0, -1}));
}

}  // namespace
}  // namespace quern
