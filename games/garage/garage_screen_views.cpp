// Inside a garage: the ways between the car, the cockpit, the tool menu, the content menu and the road.

#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "games/garage/driving/driving_game.h"
#include "games/garage/driving/driving_ui.h"
#include "games/garage/garage_screen.h"
#include "games/garage/toddler_content_menu.h"
#include "quern/gui/button.h"
#include "quern/tweening/color_tweener.h"
#include "quern/tweening/ease_animator2.h"

namespace tovemark {

namespace {

// Seconds that each waits for what leaves before it.
constexpr float firstTabDelay = 1;
constexpr float rowDelay = 0.05f;
constexpr float cockpitDelay = 0.5f;
constexpr float carDelay = 0.8f;
constexpr float carDelayInMenu = 0.6f;
constexpr float toolsDelay = 0.7f;
constexpr float toolStagger = 0.1f;

// Where the cockpit stands in the workshop. FromDriver puts it back here after a drive has moved
// it.
constexpr engine::Vector3 cockpitBuildPosition{1344.6f, -530, 0};

constexpr int generalLevels = 2;
constexpr int brolfLevel = 2;
constexpr int wimsaLevel = 3;

// The fader stays on when it is done, so the screen remains covered while things are switched
// behind it.
void cover(quern::colorTweener& fader) {
    fader.DisableWhenDone = false;
    fader.In();
}

void uncover(quern::colorTweener& fader) {
    fader.DisableWhenDone = true;
    fader.Out();
}

}  // namespace

void GarageScreen::ToBuilder() {
    if (isInCockpit()) return ToCar();  // Its tool was tapped on the way out.
    placeAnchored();
    putToolsAway();
    ShowCarPartButtons(0);
    ClearTabIcons();
    // Without this, ShowPartsTab would return at once if the front slot was the last one shown.
    _currentTabParts = CarPartId::NoPart;
    ShowPartsTab(CarPartId::Front, firstTabDelay);
    _state = State::ToBuilder;
    bringIn(*BackButton);
}

void GarageScreen::ToMenu() {
    if (isInCockpit()) showCarView(carDelayInMenu);
    PlayToolAnim(animationIn, toolsDelay);
    HideTab();
    _state = State::ToMenu;
    takeAway(*BackButton);
}

// From the cockpit the part row is left as it is, and from elsewhere it is built anew. The front
// slot goes through the queue, because the old tab may still be sliding out.
void GarageScreen::ToCar() {
    HideTab();
    putToolsAway();
    if (!isInCockpit()) ShowCarPartButtons(rowDelay);
    _queueTabParts = CarPartId::Front;
    _state = State::ToBuilder;
    showCarView(carDelay);
}

void GarageScreen::ToInterior() {
    if (_state == State::BuilderInterior) return;
    putToolsAway();
    // serveTabQueue serves parts before cockpits, so a slot still waiting would open first.
    _queueTabParts = CarPartId::NoPart;
    _queueTabInteriorParts = true;
    _state = State::ToBuilderInterior;
    takeAway(*CarAnimator);
    bringIn(*InteriorAnimator, cockpitDelay);
    CarButton->setActive(true);
}

// The cockpit leaves at once and the car waits for delay, so that the two don't cross.
void GarageScreen::showCarView(float delay) {
    bringIn(*CarAnimator, delay);
    takeAway(*InteriorAnimator);
    CarButton->setActive(false);
}

/// The tools stand where the tab goes.
void GarageScreen::putToolsAway() {
    // Callers run this before they set their own state, or the tools would stay out. Where no
    // tools are out it does nothing, and the back button is left alone.
    if (_state != State::Menu && _state != State::ToMenu) return;
    PlayToolAnim(animationOut, 0);
    bringIn(*BackButton);
}

void GarageScreen::PlayToolAnim(int index, float addDelay) {
    float delay = addDelay;
    for (const auto& tool : ToolAnimators) {
        index == animationIn ? bringIn(*tool, delay) : takeAway(*tool, delay);
        // With a delay of 0.7 the first three tools start at 0.7, 0.8 and 0.9 seconds.
        delay += toolStagger;
    }
}

void GarageScreen::ToContentMenu(State toState) {
    if (_state != State::Menu) ToMenu();  // The way back leads there.
    // Set after ToMenu, which writes a state of its own. SwitchContentMenu reads it to choose
    // between movies and games.
    _state = toState;
    cover(*Fader);
}

void GarageScreen::SwitchContentMenu() {
    SaveParts();
    // The exchange reads which menu was asked for in the same step that replaces the state.
    const bool toMovies = std::exchange(_state, State::ContentMenu) == State::ToContentMenuMovies;
    toMovies ? ContentMenu->OpenMoviesMenu() : ContentMenu->OpenGamesMenu();
    uncover(*Fader);
    _bounce.stop();
    GarageBuilderRoot->setActive(false);
    setActive(false);
}

void GarageScreen::FromContentMenu() {
    engine::logInfo("From content menu");
    _state = State::Menu;
    uncover(*Fader);
    GarageBuilderRoot->setActive(true);
    setActive(true);
}

void GarageScreen::ToDriver() {
    StartEngineSfx.play();
    // FromDriver returns to this state, so a drive begun in the cockpit ends there.
    _beforeDrivingState = std::exchange(_state, State::ToDriver);
    cover(*Fader);
}

// Needs a current garage. Two garages have a fixed level, and the others draw one at random for
// each drive.
int GarageScreen::chooseLevel() const {
    if (_currentGarage->name() == "Brolf") return brolfLevel;
    if (_currentGarage->name() == "Wimsa") return wimsaLevel;
    return engine::Random::range(0, generalLevels);
}

void GarageScreen::SwitchToDriver() {
    SaveParts();
    _state = State::Driving;
    uncover(*Fader);
    GarageBuilderRoot->setActive(false);
    _currentGarage->UnloadBackground();
    // The level and the callback are in place before the driver is switched on.
    Driver->QueuedLevel = chooseLevel();
    // The callback keeps a handle and tests it, so quitting does nothing if the screen is gone by
    // then.
    Driver->onQuit = [screen = engine::Handle<GarageScreen>(this)] {
        if (screen) screen->FromDriver();
    };
    Driver->setActive(true);

    InteriorRoot->setLocalScale(engine::Vector3::one());
    _currentInterior->transform().setLocalScale(engine::Vector3::one());
    // This moves the cockpit relative to where it is. FromDriver writes a fixed position back, so
    // the offsets of several drives don't add up.
    InteriorRoot->translate({0, _currentGarage->InteriorOffsetY, 0});
}

void GarageScreen::FromDriver() {
    // Loads the background again, which SwitchToDriver unloaded, before the workshop is shown.
    _currentGarage->LoadSprites();
    _currentGarage->LoadBackground(&GarageBuilderRoot->transform());
    _state = _beforeDrivingState;
    setActive(true);
    GarageBuilderRoot->setActive(true);

    InteriorAnimator->setLoopMode(quern::loopMode::none);
    InteriorAnimator->Stop();  // Hidden, it would play for ever, and nothing can be grabbed while it plays.
    InteriorRoot->setLocalPosition(cockpitBuildPosition);
    InteriorRoot->setLocalScale(cockpitBuildScale);
    DrivingUi->BuildMode();
    InteriorAnimator->setActive(false);
    // Goes by the state restored above, so the cockpit shows only if the drive began there.
    InteriorAnimator->setActive(_state == State::BuilderInterior);
    engine::Resources::sweepUnused();
}

void GarageScreen::LinkDrivingUi() {
    // Old links are cleared first, so linking again doesn't add to them. Both the cockpit and the
    // garage have to be set.
    UnlinkDrivingUi();
    DrivingUi->LinkParts(*_currentInterior, *_currentGarage);
}

void GarageScreen::UnlinkDrivingUi() {
    DrivingUi->Clear();
}

}  // namespace tovemark
