/*
 * Runs the garage screen's frame loop and turns button clicks into commands, while the doors,
 * views, car, rows and drags do their work in methods declared in the header. One state variable
 * steers it: a click starts a transition, stepState polls the animators that belong to it, and the
 * follow-up runs once they have stopped. HasControl is false during most transitions, which is how
 * OnClick drops clicks that arrive in the middle of one. OnClick also saves the car before a
 * button leads away from it, so the save has to stay ahead of the command.
 */
#include "games/garage/garage_screen.h"

#include <algorithm>

#include "app/components/camera_relative.h"
#include "app/components/failed_save.h"
#include "app/components/shrinking_square_transition.h"
#include "app/hubs/controls.h"
#include "engine/platform/log.h"
#include "games/garage/driving/driving_game.h"
#include "games/garage/driving/driving_ui.h"
#include "games/garage/toddler_content_menu.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/gui/button.h"
#include "quern/render/sprite.h"
#include "quern/tweening/color_tweener.h"
#include "quern/tweening/ease_animator2.h"

namespace tovemark {

namespace {

constexpr float backButtonDelay = 2;

// The names are put together from the prefix and a colour, such as "StarParticlesBlue". An effect
// that is not found, or is no component, is passed over without an error.
void moveStarEffectsToOurLayer() {
    for (const char* colour : {"Blue", "Green", "Red", "Purple", "Yellow"}) {
        const auto effect = quern::resourceDatabase::singleton->tryFindEffect(std::string("StarParticles") + colour);
        if (const auto emitter = effect.as<engine::Component>()) {
            emitter->sceneObject().setLayer(engine::Layers::find("VectorGraphics"));
        }
    }
}

}  // namespace

// Each string matches its member letter for letter, odd spellings included, so a renamed member
// needs both changed together.
void GarageScreen::describe(engine::TypeBuilder<GarageScreen>& type) {
    type.field("BounceSpeed", &GarageScreen::BounceSpeed)
        .field("VectorCamera", &GarageScreen::VectorCamera)
        .field("CameraAnchored", &GarageScreen::CameraAnchored)
        .field("Transition", &GarageScreen::Transition)
        .field("Fader", &GarageScreen::Fader)
        .field("LoadingFader", &GarageScreen::LoadingFader)
        .field("GarageSelectRoot", &GarageScreen::GarageSelectRoot)
        .field("GarageDoors", &GarageScreen::GarageDoors)
        .field("GarageDoorsHandles", &GarageScreen::GarageDoorsHandles)
        .field("GarageDoorScroll", &GarageScreen::GarageDoorScroll)
        .field("ToGarageAnimator", &GarageScreen::ToGarageAnimator)
        .field("ContentMenu", &GarageScreen::ContentMenu)
        .field("YoubuteObject", &GarageScreen::YoubuteObject)
        .field("GarageBuilderRoot", &GarageScreen::GarageBuilderRoot)
        .field("GarageScaleInnerTween", &GarageScreen::GarageScaleInnerTween)
        .field("CarRoot", &GarageScreen::CarRoot)
        .field("InteriorRoot", &GarageScreen::InteriorRoot)
        .field("InteriorPartsOffset", &GarageScreen::InteriorPartsOffset)
        .field("CarButton", &GarageScreen::CarButton)
        .field("CarButtonSprite", &GarageScreen::CarButtonSprite)
        .field("InteriorButton", &GarageScreen::InteriorButton)
        .field("DriveButton", &GarageScreen::DriveButton)
        .field("Driver", &GarageScreen::Driver)
        .field("DrivingUi", &GarageScreen::DrivingUi)
        .field("BackButton", &GarageScreen::BackButton)
        .field("CarAnimator", &GarageScreen::CarAnimator)
        .field("InteriorAnimator", &GarageScreen::InteriorAnimator)
        .field("TabAnimator", &GarageScreen::TabAnimator)
        .field("ToolAnimators", &GarageScreen::ToolAnimators)
        .field("ButtonPools", &GarageScreen::ButtonPools)
        .field("InvinsibleButtonPool", &GarageScreen::InvinsibleButtonPool)
        .field("SpritePool", &GarageScreen::SpritePool)
        .field("SpritePoolInterior", &GarageScreen::SpritePoolInterior)
        .field("OpenGarageSfx", &GarageScreen::OpenGarageSfx)
        .field("StartEngineSfx", &GarageScreen::StartEngineSfx)
        .field("GrabPartSfx", &GarageScreen::GrabPartSfx)
        .field("DropPartSfx", &GarageScreen::DropPartSfx)
        .field("DropFailPartSfx", &GarageScreen::DropFailPartSfx);
}

// The flag is cleared before playing because an earlier takeAway may have left it set on the same
// animator, which would then hide itself at the end of its entrance.
void GarageScreen::bringIn(quern::easeAnimator2& animator, float delay) {
    animator.DisableWhenDone = false;
    animator.Play(animationIn, false, delay);
}

void GarageScreen::takeAway(quern::easeAnimator2& animator, float delay) {
    if (!animator.sceneObject().activeSelf()) return;  // Playing would show it first.
    animator.DisableWhenDone = true;
    animator.Play(animationOut, false, delay);
}

void GarageScreen::onWake() {
    componentExtended::onWake();
    Instance = this;
}

// The state starts as GarageSelect, so the button also comes in on an enable that happens before
// onFirstFrame has settled the state.
void GarageScreen::onEnable() {
    if (_state != State::Menu) bringIn(*BackButton, backButtonDelay);  // It leads to the menu.
    placeAnchored();
}

void GarageScreen::placeAnchored() {
    for (const auto& anchored : CameraAnchored) anchored->updatePosition();
}

void GarageScreen::onFirstFrame() {
    engine::logInfo("START!!!!");
    moveStarEffectsToOurLayer();
    for (auto* sound : {&OpenGarageSfx, &StartEngineSfx, &GrabPartSfx, &DropPartSfx, &DropFailPartSfx}) {
        sound->initialize(this);
    }
    // The second pass leaves both roots hidden, whatever state they were in before.
    for (const bool shown : {true, false}) {  // Wakes what lies in them.
        InteriorAnimator->setActive(shown);
        GarageBuilderRoot->setActive(shown);
    }
    TabAnimator->setActive(false);
    for (auto& pool : ButtonPools) pool.initialize(this);
    for (auto* pool : {&InvinsibleButtonPool, &SpritePool, &SpritePoolInterior}) pool->initialize(this);
    Transition->setActive(true);
    // The scene decides where the screen begins: with the door row active it starts at the doors,
    // otherwise in the menu of an open garage.
    _state = GarageSelectRoot->activeSelf() ? State::GarageSelect : State::Menu;
}

// The order matters. followDrag runs before takeStoredCar, which refuses while something is
// dragged, so a drag that ends here no longer holds the stored car back. active() is asked after
// stepState, so a step that switches this object off also keeps the tab queue from being served in
// that frame.
void GarageScreen::onFrame() {
    _bounce.step(BounceSpeed);
    tidyRows();
    followDrag();
    takeStoredCar();
    stepState();
    if (active()) serveTabQueue();
}

// Polls instead of using callbacks: a waiting state runs its follow-up on the first frame that
// finds its animators idle. A follow-up that left the state as it was would run again on the next
// frame.
void GarageScreen::stepState() {
    switch (_state) {
        case State::MoveDoor:
            if (!GarageDoorScroll->IsPlaying()) MoveNextDoor(_doorAnimDirecion);
            break;
        case State::LoadGarage:
            // Both have to be still, so that loading does not begin while the cover is fading or
            // the row is scrolling.
            if (!LoadingFader->IsPlaying() && !GarageDoorScroll->IsPlaying()) loadBehindDoor();
            break;
        case State::LoadCityBuilder:
            if (!LoadingFader->IsPlaying()) loadCityBuilder();
            break;
        case State::FadeOutLoader:
            if (!LoadingFader->IsPlaying()) OpenGarageDoor();
            break;
        case State::FromGarageSelect:
            if (!ToGarageAnimator->IsPlaying() && !GarageScaleInnerTween->IsPlaying()) enterGarage();
            break;
        case State::ToGarageSelect:
            if (!ToGarageAnimator->IsPlaying() && !_garageDoorAnimator->IsPlaying()) CloseCurrentGarage();
            break;
        case State::ToContentMenuGames:
        case State::ToContentMenuMovies:
            if (!Fader->IsPlaying()) SwitchContentMenu();
            break;
        case State::ToMenu:
            // Only the last tool is watched, so the menu counts as reached when that one stops.
            // The empty test must come first, since back() on an empty vector is undefined;
            // without tools the state moves on at once.
            if (ToolAnimators.empty() || !ToolAnimators.back()->IsPlaying()) _state = State::Menu;
            break;
        case State::ToBuilder:
            if (!TabAnimator->IsPlaying()) _state = State::Builder;
            break;
        case State::ToBuilderInterior:
            if (!TabAnimator->IsPlaying()) _state = State::BuilderInterior;
            break;
        case State::ToDriver:
            if (!Fader->IsPlaying()) SwitchToDriver();
            break;
        // The resting states and FromContentMenu have nothing to poll here; they are left through
        // a click or a call.
        default: break;
    }
}

// The two fades to the content menu count as having control, yet OnClick turns clicks away during
// them with a test of its own. A new state gives no control until it is listed here.
bool GarageScreen::HasControl() const {
    switch (_state) {
        case State::GarageSelect:
        case State::ToContentMenuGames:
        case State::ToContentMenuMovies:
        case State::ContentMenu:
        case State::Menu:
        case State::Builder:
        case State::BuilderInterior:
        case State::Driving: return active();
        default: return false;
    }
}

// In the cockpit the driving UI decides. In the workshop the answer is true only while a car part
// is being dragged; a dragged cockpit does not count.
bool GarageScreen::assignPointer(quern::inputPointer2& pointer) {
    if (_state == State::BuilderInterior) return DrivingUi->assignPointer(pointer);
    return _state == State::Builder && _dragPiece;
}

// Both steps can apply to one release: the driving UI hears of it in the cockpit, and a drag that
// follows this same pointer is brought up to date.
void GarageScreen::releasePointer(quern::inputPointer2& pointer) {
    if (_state == State::BuilderInterior) DrivingUi->releasePointer(pointer);
    if (_dragPointer == &pointer) followDrag();  // Now, since a new finger may get the pointer in this frame.
}

// Names are compared in lower case. The star door, tab icons and unlocked car doors return early,
// so they neither bounce here nor reach the save below.
void GarageScreen::OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) {
    // A click that changed the state during the fade to the content menu would leave the screen covered for good.
    const bool isFading = _state == State::ToContentMenuGames || _state == State::ToContentMenuMovies;
    if (!HasControl() || isFading || isDragging()) return;

    const std::string button = lowerCaseName(sender);
    const auto clicked = transformOf(sender);
    if (button == "button_stardoor") return OpenStarDoor();
    if (button == "tabbutton") return grab(*clicked, pointer.pointer);
    // While the doors are locked, a car door falls through: it bounces, and the last branch leaves
    // it out of the command lookup and the log.
    if (button.starts_with("button_car_") && !BDontMove)
        return clickDoor(button, dynamic_cast<quern::control&>(sender));
    // In the cockpit both tab arrows lead back to the car. Elsewhere the same two names reach
    // runCommand, where they step through the slots.
    if ((button == "tab_left" || button == "tab_right") && isInCockpit()) return ToCar();

    AnimateButton(clicked);
    // The car is kept when the child leaves it; a tap that leads away is the save that the child starts.
    static constexpr std::string_view leavingTheCar[] = {"games", "movies", "drive", "back", "garages"};
    // SaveParts comes last in the test because it needs a current garage and has an effect. Names
    // must match in full, so "back" saves and "back2" does not. After a failed save the notice is
    // shown and the command still runs.
    if (_currentGarage && GarageBuilderRoot->activeSelf() && std::ranges::count(leavingTheCar, button) > 0 &&
        !SaveParts()) {
        failedSave::show(clicked->sceneObject());
    }
    if (button.starts_with("partbutton")) {
        clickPartButton(*clicked);
    } else if (!button.starts_with("button_car_") && !runCommand(button)) {
        engine::logInfo("No reciever code for " + button);
    }
}

// True means that the name is known, not that the command had any effect; false makes OnClick log
// the name.
bool GarageScreen::runCommand(const std::string& button) {
    using Command = void (*)(GarageScreen&);
    // The lambdas capture nothing, which lets them convert to plain function pointers and the
    // table be constexpr; the screen is passed in as self.
    static constexpr std::pair<std::string_view, Command> commands[] = {
        {"carbtn", [](GarageScreen& self) { self.ToCar(); }},
        {"interiorbtn", [](GarageScreen& self) { self.ToInterior(); }},
        {"games", [](GarageScreen& self) { self.ToContentMenu(State::ToContentMenuGames); }},
        {"movies", [](GarageScreen& self) { self.ToContentMenu(State::ToContentMenuMovies); }},
        {"drive", [](GarageScreen& self) { self.ToDriver(); }},
        {"quit", [](GarageScreen& self) { self.Driver->Quit(); }},
        {"build", [](GarageScreen& self) { self.ToBuilder(); }},
        {"back2", [](GarageScreen& self) { self.ToMenu(); }},
        {"back", [](GarageScreen& self) { self.ToGarageSelect(); }},
        {"garages", [](GarageScreen& self) { self.ToGarageSelect(); }},
        {"scrollbuttonback", [](GarageScreen& self) { self.scrollUnlessLocked(-1); }},
        {"scrollbuttonforward", [](GarageScreen& self) { self.scrollUnlessLocked(1); }},
        {"tab_left", [](GarageScreen& self) { self.stepSlot(-1); }},
        {"tab_right", [](GarageScreen& self) { self.stepSlot(1); }},
    };
    for (const auto& [name, run] : commands) {
        if (name != button) continue;
        run(*this);
        return true;
    }
    return false;
}

}  // namespace tovemark
