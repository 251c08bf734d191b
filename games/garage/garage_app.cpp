/*
 * Runs the garage app's screen and shares out its fingers and button clicks. A new finger is
 * offered to one receiver after another until one takes it. One that lands on the doors is kept in
 * `_dragPointer` and followed each frame, to become either a swipe that moves the doors or a tap
 * that opens the one in front. `_screen` tells whether the main menu is showing, which most
 * buttons need.
 */
#include "games/garage/garage_app.h"

#include "app/hubs/controls.h"
#include "app/hubs/screen_fader.h"
#include "app/popups/info_screen.h"
#include "app/popups/language_popup.h"
#include "app/popups/parent_locked_popup.h"
#include "engine/platform/log.h"
#include "games/garage/driving/driving_game.h"
#include "games/garage/driving/driving_ui.h"
#include "games/garage/garage_screen.h"
#include "games/garage/toddler_content_menu.h"
#include "media/youtube_movie_manager.h"
#include "quern/core/not_implemented.h"
#include "quern/geometry/vmath.h"
#include "quern/gui/button.h"
#include "quern/gui/scroll_list.h"

namespace tovemark {

static_assert(VavurazUzirozApp::followedPointer == DrivingUi::followedPointer, "One state for a followed finger.");

using engine::Handle;

namespace {

// At 60 frames per second this takes a speed of more than 1800 pixels per second.
constexpr float swipePixels = 30;  // Within one frame.
constexpr float snapBounceSpeed = 1;

}  // namespace

void VavurazUzirozApp::describe(engine::TypeBuilder<VavurazUzirozApp>& type) {
    type.base<appScreen>()
        .field("GarageScreen", &VavurazUzirozApp::GarageScreen)
        .field("Driver", &VavurazUzirozApp::Driver)
        .field("ParentLock", &VavurazUzirozApp::ParentLock)
        .field("LangPopup", &VavurazUzirozApp::LangPopup)
        .field("InfoScreen", &VavurazUzirozApp::InfoScreen)
        .field("Youtube", &VavurazUzirozApp::Youtube)
        .field("YoutubeManagerRoot", &VavurazUzirozApp::YoutubeManagerRoot)
        .field("VectorCamera", &VavurazUzirozApp::VectorCamera)
        .field("MinAreaDoor", &VavurazUzirozApp::MinAreaDoor)
        .field("MaxAreaDoor", &VavurazUzirozApp::MaxAreaDoor);
}

void VavurazUzirozApp::onWake() {
    appScreen::onWake();
    Instance = this;
    ParentLock->setActive(true);
    LangPopup->setActive(true);
    // Before `::` the compiler looks only for types and namespaces, so the left side is the class,
    // while the right side is the member of the same name.
    GarageScreen::Instance = GarageScreen;
}

bool VavurazUzirozApp::canReshape() const {
    return _screen == AppScreen::MainMenu && allControlsAllowed();
}

void VavurazUzirozApp::onFrame() {
    appScreen::onFrame();
    // Checked before the step, so that the bounce doesn't pull at a list in the frame in which a
    // finger takes hold of it.
    if (_currScrollList && _currScrollList->IsDragging()) StopAnimateScrollSnap();
    _snapBounce.step(snapBounceSpeed);
    followDoorDrag();
}

// Until `_screen` is back at the main menu, `OnClick` ignores everything except "back".
void VavurazUzirozApp::GarageClosed() {
    _screen = AppScreen::MainMenu;
    YoutubeManagerRoot->setActive(false);
}

void VavurazUzirozApp::AnimateScrollSnap(const Handle<engine::Transform>& t, const Handle<quern::scrollList>& sender) {
    _currScrollList = sender;
    _snapBounce.start(t);
}

void VavurazUzirozApp::StopAnimateScrollSnap() {
    _currScrollList = nullptr;
    _snapBounce.stop();
}

// The order sets the priority. A running game in the content menu has the finger to itself: even
// when it refuses, nobody below is asked. The doors come before the garage screen, so that a touch
// on them can become a swipe.
bool VavurazUzirozApp::assignPointer(quern::inputPointer2& pointer) {
    if (appScreen::assignPointer(pointer)) return true;
    if (GarageScreen->ContentMenu->GameActive()) return GarageScreen->ContentMenu->assignPointer(pointer);
    if (startDoorDrag(pointer)) return true;
    if (GarageScreen->active() && GarageScreen->assignPointer(pointer)) return true;
    if (Driver->canReceivePointers() && Driver->assignPointer(pointer)) return true;
    return Youtube->active() && Youtube->AssignPointer(pointer);
}

void VavurazUzirozApp::releasePointer(quern::inputPointer2& pointer) {
    if (_dragPointer == &pointer) followDoorDrag();  // Now, since a new finger may get the pointer in this frame.
    // A release isn't stopped by the first taker as an assignment is: the garage screen and the
    // content menu get each one, and the driver while it can receive pointers.
    GarageScreen->releasePointer(pointer);
    if (Driver->canReceivePointers()) Driver->releasePointer(pointer);
    GarageScreen->ContentMenu->releasePointer(pointer);
}

// Asked at the start of a drag and again whenever it is followed, so a drag is dropped once the
// garage screen leaves door selection or the hit mask is narrowed.
bool VavurazUzirozApp::doorsTakePointers() const {
    return GarageScreen->active() && GarageScreen->CurrentState() == GarageScreen::State::GarageSelect &&
           quern::control::hitMask == quern::control::allLayers;
}

bool VavurazUzirozApp::startDoorDrag(quern::inputPointer2& pointer) {
    if (!doorsTakePointers()) return false;
    const engine::Vector2 point = quern::worldPointer(&pointer, VectorCamera).worldPosition;
    if (!quern::vmath::pointInsideRect2(point, MinAreaDoor->position().xy(), MaxAreaDoor->position().xy()))
        return false;

    _dragPointer = &pointer;
    pointer.setAssignedObject(nullptr);
    // Movement from before the touch was taken must not count as a swipe.
    pointer.resetDelta();
    pointer.setState(followedPointer);
    return true;
}

void VavurazUzirozApp::followDoorDrag() {
    // Taken out first, so that every way of ending the drag leaves `_dragPointer` empty. Only the
    // last branch puts it back, to look again next frame.
    const auto pointer = std::exchange(_dragPointer, nullptr);
    if (!pointer || !doorsTakePointers()) return;

    // A finger lifted before any swipe counts as a tap.
    if (pointer->isReleased()) {
        openDoorInFront();
    } else if (pointer->screenDelta().lengthSquared() > swipePixels * swipePixels) {
        GarageScreen->AnimateGarageDoors(pointer->screenDelta().x > 0 ? -1 : 1);
    } else {
        _dragPointer = pointer;
    }
}

void VavurazUzirozApp::openDoorInFront() {
    const auto door = GarageScreen->SelectedGarageDoor()->getComponentInChildren<quern::button>();
    if (!door) return;
    const std::string button = lowerCaseName(*door);
    // The star door leads to another scene instead of a garage, and it opens even while
    // `BDontMove` is set.
    if (button == "button_stardoor") return engine::Scene::load(cityBuildingScene);
    if (!GarageScreen->BDontMove) GarageScreen->OpenGarage(button, *door);
}

void VavurazUzirozApp::OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) {
    const std::string button = lowerCaseName(sender);
    // Handled before the screen check, because it has to work while a garage is open.
    if (button == "back") return GarageScreen->Close();
    if (_screen != AppScreen::MainMenu) return;

    appScreen::OnClick(sender, pointer);
    if (button == "hub_back") {
        screenFader::singleton->leaveFor(homeScene);
    } else if (button == "btn_info") {
        // The answer comes through a callback, so the lambda holds its own handle to the info
        // screen and doesn't need `this`.
        parentLockedPopup::show([info = InfoScreen](bool codeCorrect) {
            if (codeCorrect) info->Show();
        });
    } else if (button == "btn_lang") {
        LangPopup->show();
    } else {
        engine::logInfo("Uncaught event " + button);
    }
}

void VavurazUzirozApp::OnSubmit(quern::textInput&) {
    throw quern::notImplementedError();
}

void VavurazUzirozApp::OnSnap(quern::scrollList&) {
    throw quern::notImplementedError();
}

}  // namespace tovemark
