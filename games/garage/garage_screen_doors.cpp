// The door row, and the way into a garage and out again.

#include <fmt/format.h>

#include "app/popups/popup_dialog.h"
#include "engine/assets/resources.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "games/garage/car/interior_part.h"
#include "games/garage/garage_app.h"
#include "games/garage/garage_screen.h"
#include "quern/engine/sprites/sprite_database.h"
#include "quern/gui/button.h"
#include "quern/render/sprite.h"
#include "quern/tweening/color_tweener.h"
#include "quern/tweening/ease_animator2.h"

namespace tovemark {

using engine::Handle;
using engine::logInfo;

namespace {

// Scrolls a looping row of garage doors and takes the player through one of them and back. An
// accepted click stores the door's animator and the garage name and covers the screen; the garage
// is loaded under the cover, then the door opens with a zoom. The way back saves the car, plays
// the same animations the other way and frees what was loaded. The steps hand over to each other
// through _state, so their order matters. _garageDoorAnimator stays set from the accepted click
// until CloseCurrentGarage, and so doubles as the sign that a garage is in use.
constexpr std::string_view doorButtonPrefix = "button_car_";
constexpr float doorSpacing = 2128;
constexpr float zoomDelay = 0.5f;  // The door has a head start when it opens, and the zoom when it closes.
constexpr float offlineMessageSeconds = 4.5f;
constexpr int framesBeforeCityBuilder = 10;
constexpr float cockpitLeavesFirst = 0.1f;

// Tests only the end of the name, so the answer is the same with and without the button prefix.
bool isMoviesDoor(std::string_view name) {
    return name.ends_with("movies");
}

// Null when the button has no parent, when the parent has no child called "inner", or when that
// child has no animator. OpenGarage refuses the click in all three cases.
Handle<quern::easeAnimator2> doorAnimatorBeside(const engine::Transform& button) {
    const auto inner = button.parent() ? button.parent()->find("inner") : nullptr;
    return inner ? inner->sceneObject().getComponent<quern::easeAnimator2>() : nullptr;
}

// The object leaves its parent at once, whenever the destruction itself takes place.
// UnloadGarageBuilder relies on that, because it loops until childCount() has gone down.
void detachAndDestroy(engine::Transform& object) {
    object.setParent(nullptr);
    object.sceneObject().setActive(false);
    engine::destroy(&object.sceneObject());
}

/// Holds a transform at scale 1 for as long as it lives, and then gives it its scale back.
class AtUnitScale {
public:
    // The old scale is read in the initializer list, before the body overwrites it. The transform
    // is held by reference and has to outlive this object.
    explicit AtUnitScale(engine::Transform& transform) : _transform(transform), _kept(transform.localScale()) {
        transform.setLocalScale(engine::Vector3::one());
    }
    ~AtUnitScale() { _transform.setLocalScale(_kept); }
    // A copy would write the old scale back a second time, at the end of its own life.
    AtUnitScale(const AtUnitScale&) = delete;
    AtUnitScale& operator=(const AtUnitScale&) = delete;

private:
    engine::Transform& _transform;
    engine::Vector3 _kept;
};

}  // namespace

// The exchange takes the lock and tells whether it was free, so a second tap during a scroll does
// nothing. MoveNextDoor, OpenGarageDoor and CloseCurrentGarage release it.
void GarageScreen::scrollUnlessLocked(int direction) {
    if (!std::exchange(BDontMove, true)) AnimateGarageDoors(direction);
}

int GarageScreen::doorAfter(int direction) const {
    const int count = static_cast<int>(GarageDoors.size());
    // The remainder of a negative number is not positive in C++, so count is added and the
    // remainder taken again: with 3 doors, one step back from 0 gives -1, then 2. Fewer than two
    // doors give 0, which also keeps the division away from zero.
    return count < 2 ? 0 : ((_currentDoorIndex + direction) % count + count) % count;
}

void GarageScreen::placeDoor(int index, float offset) {
    engine::Transform& handle = *GarageDoorsHandles.at(index);
    handle.setPosition(handle.position().withX(VectorCamera->transform().position().x + offset));
    GarageDoors.at(index)->setActive(true);
}

// Starts a scroll that MoveNextDoor finishes. Until then _currentDoorIndex still names the door
// that is leaving.
void GarageScreen::AnimateGarageDoors(int direction) {
    if (_state == State::MoveDoor) return;
    _state = State::MoveDoor;
    _doorAnimDirecion = direction;
    GarageDoorScroll->Play(direction >= 0 ? 1 : 0);
    placeDoor(doorAfter(direction), direction >= 0 ? doorSpacing : -doorSpacing);
}

// The old door is hidden before the index moves on, and the new one is shown last. With a single
// door both are the same one, and it has to end up visible.
void GarageScreen::MoveNextDoor(int direction) {
    SelectedGarageDoor()->setActive(false);
    _currentDoorIndex = doorAfter(direction);
    GarageDoorScroll->SetPercent(0);  // Every scroll starts from there.
    // Follows the reset of the scroll, because the position is written in world space and counted
    // from where the camera is now.
    placeDoor(_currentDoorIndex, 0);
    _state = State::GarageSelect;
    BDontMove = false;
}

void GarageScreen::clickDoor(const std::string& button, quern::control& control) {
    const bool opens = OpenGarage(button, control);
    logInfo(opens ? "click " + button : fmt::format("State {}", static_cast<int>(_state)));
}

// True only when the door was accepted and loading is under way. A refusal leaves the state and
// the scroll lock as they were, so the door can be clicked again.
bool GarageScreen::OpenGarage(std::string_view toLoweredName, quern::control& control) {
    if (_garageDoorAnimator) {
        engine::logWarning("ALREADY ANIMATING");
        return false;
    }

    // "button_car_movies" becomes "movies". What is left is also the name that loadBehindDoor
    // looks for under "Garages/".
    if (toLoweredName.starts_with(doorButtonPrefix)) toLoweredName.remove_prefix(doorButtonPrefix.size());
    logInfo(toLoweredName);
    if (isMoviesDoor(toLoweredName) &&
        engine::Application::internetReachability() == engine::Reachability::NotReachable) {
        popupDialog::showPopup("PartOfAppRequiresInternet", offlineMessageSeconds, true);
        return false;
    }

    _garageDoorAnimator = doorAnimatorBeside(control.transform());
    if (!_garageDoorAnimator) {
        engine::logWarning("NO ANIMATOR");
        return false;
    }

    VavurazUzirozApp::Instance->setCurrentScreen(AppScreen::Garage);
    BDontMove = true;
    _targetGarage = toLoweredName;
    coverForLoading(State::LoadGarage);
    return true;
}

// The fader has to stay on when it is done, or the loading would be seen. loadBehindDoor sets the
// flag again before it fades out.
void GarageScreen::coverForLoading(State state) {
    _state = state;
    LoadingFader->DisableWhenDone = false;
    LoadingFader->In();
}

void GarageScreen::OpenStarDoor() {
    _loadTicker = 0;
    engine::Scene::prepare(cityBuildingScene);  // Read while the cover comes.
    coverForLoading(State::LoadCityBuilder);
}

void GarageScreen::loadCityBuilder() {
    // The first ten calls only count, and the eleventh drops the sprites and loads the scene.
    // OpenStarDoor starts the count again from 0.
    if (++_loadTicker <= framesBeforeCityBuilder) return;
    quern::spriteDatabase::singleton->unloadAll(true);
    engine::Scene::load(cityBuildingScene);
}

engine::Routine GarageScreen::LaunchStarRoom() {
    engine::Scene::load(cityBuildingScene);
    co_await engine::seconds(1);
    quern::spriteDatabase::singleton->unloadAll(true);
}

void GarageScreen::loadBehindDoor() {
    LoadingFader->DisableWhenDone = true;
    LoadingFader->Out();
    // Set before LoadGarage, because a garage that can't be found ends in CloseCurrentGarage,
    // which sets GarageSelect. Set afterwards, this state would overwrite that one.
    _state = State::FadeOutLoader;
    _screen = isMoviesDoor(_targetGarage) ? Screen::Movies : Screen::Builder;
    if (_screen == Screen::Builder) LoadGarage("Garages/" + _targetGarage);
}

void GarageScreen::LoadGarage(const std::string& path) {
    logInfo("Loading garage: " + path);
    const auto garage = engine::Resources::load<Garage>(path);
    if (!garage) {
        engine::logError("There is no garage at " + path);
        return CloseCurrentGarage();
    }
    logInfo("Loading garage: " + path + "From resource succesfully");
    SetGarage(garage);
    logInfo("Set garage: " + path + " succesfully");
    showStoredCar();
    logInfo("Loading parts succesfully");
    // Comes after SetGarage because it dereferences both the current garage and the current
    // cockpit.
    LinkDrivingUi();
    logInfo("Linking Driving UI succesfully");
}

void GarageScreen::SetGarage(const Handle<Garage>& garage) {
    // Parts and corner buttons are placed in world space, so the roots above them are at scale 1 meanwhile.
    putWorkshopAtRest();
    CarAnimator->setActive(true);
    BackButton->setActive(false);
    placeAnchored();

    _currentGarage = garage;
    garage->Load(&GarageBuilderRoot->transform());
    {
        // The inner block ends the hold as soon as the parts are spawned, so CarRoot has its own
        // scale back before the cockpit is set.
        const AtUnitScale car(*CarRoot);
        garage->SpawnCarParts(0, CarRoot, _activeParts);
    }
    // Only an index is passed, into the cockpits of the current garage, so _currentGarage is
    // already set and loaded here.
    SetInterior(0);
    const auto interiorIcon = InteriorButton->transform().find("icon");
    interiorIcon->sceneObject().getComponent<quern::sprite>()->setType(garage->InteriorIconSprite);
    CarButtonSprite->setType(garage->CarIconSprite);
}

void GarageScreen::putWorkshopAtRest() {
    engine::Transform& root = GarageBuilderRoot->transform();
    root.setLocalScale(engine::Vector3::one());
    // The zoom also moves the workshop, so that it grows out of the doorway; a door that closed left it there.
    if (&GarageScaleInnerTween->transform() != &root || GarageScaleInnerTween->animations.empty()) return;
    const auto& track = GarageScaleInnerTween->animations.front().Position;
    // The last key of the first animation is where the opening zoom ends. Only x and y come from
    // it, and the root keeps its own z.
    if (!track.empty()) root.setLocalPosition({track.back(), root.localPosition().z});
}

void GarageScreen::OpenGarageDoor() {
    logInfo("Open garage");
    OpenGarageSfx.play();
    if (_screen == Screen::Movies) YoubuteObject->setActive(true);
    if (_screen == Screen::Builder) GarageScaleInnerTween->Play(0, false, zoomDelay);
    _garageDoorAnimator->Play(0, false, 0);
    ToGarageAnimator->DisableWhenDone = true;
    ToGarageAnimator->Play(0, false, zoomDelay);
    _state = State::FromGarageSelect;
    BDontMove = false;
}

// Needs _garageDoorAnimator, which ResetGarageDoor dereferences. Behind the movies door the state
// stays Builder, while ToBuilder moves it on at once.
void GarageScreen::enterGarage() {
    ResetGarageDoor();
    GarageSelectRoot->setActive(false);
    engine::Resources::sweepUnused();
    _state = State::Builder;
    ClearTabIcons();
    if (_screen == Screen::Builder) ToBuilder();
}

void GarageScreen::ResetGarageDoor() {
    engine::Transform& door = _garageDoorAnimator->transform();
    door.setLocalPosition(door.localPosition().withY(0));
}

void GarageScreen::ToGarageSelect() {
    // The transition shows GarageSelectRoot again, so a second tap on the way out fails this test
    // and nothing is saved or played twice.
    const bool isDoorOpen = _garageDoorAnimator && !GarageSelectRoot->activeSelf();
    if (!isDoorOpen || _state == State::Driving || _state == State::ContentMenu) return;

    if (GarageBuilderRoot->activeSelf()) {
        endDrag();
        if (isInCockpit()) showCarView(cockpitLeavesFirst);
        // Decides by _state whether the tools are out, so it has to run before the transition
        // overwrites the state.
        putToolsAway();
        SaveParts();
        UnlinkDrivingUi();
    }
    ToGarageSelectTransition();
    HideTab();
    HideCarPartButtons(0);
}

void GarageScreen::ToGarageSelectTransition() {
    _state = State::ToGarageSelect;
    GarageSelectRoot->setActive(true);
    OpenGarageSfx.play();
    GarageScaleInnerTween->Play(0, true, 0);
    ToGarageAnimator->DisableWhenDone = false;
    ToGarageAnimator->Play(0, true, 0);
    _garageDoorAnimator->Play(0, true, zoomDelay);
}

// Also the way out when LoadGarage finds nothing, so _currentGarage may be null here.
void GarageScreen::CloseCurrentGarage() {
    _state = State::GarageSelect;
    BDontMove = false;
    GarageBuilderRoot->setActive(false);
    // The spawned parts go before the garage they came from is unloaded, and the sweep follows
    // when both have been let go.
    UnloadGarageBuilder();
    if (const auto garage = std::exchange(_currentGarage, nullptr)) garage->Unload();
    engine::Resources::sweepUnused();
    _garageDoorAnimator = nullptr;
    VavurazUzirozApp::Instance->GarageClosed();
}

void GarageScreen::UnloadGarageBuilder() {
    UnlinkDrivingUi();
    ClearCarPartButtons();
    ClearTabIcons();
    TabAnimator->setEnabled(false);
    TabAnimator->setActive(false);

    if (const auto cockpit = std::exchange(_currentInterior, nullptr)) detachAndDestroy(cockpit->transform());
    _activeParts.clear();
    for (const auto& part : CarRoot->children()) detachAndDestroy(*part);
    // Leaves one child. If the first is a cockpit part, it goes, otherwise the second does: with a
    // plain child followed by two parts, child 1 is removed twice and the plain one stays.
    while (InteriorRoot->childCount() > 1) {
        const bool firstIsPart = static_cast<bool>(InteriorRoot->child(0).sceneObject().getComponent<InteriorPart>());
        detachAndDestroy(InteriorRoot->child(firstIsPart ? 0 : 1));
    }
    logInfo("Unloaded garage");
}

}  // namespace tovemark
