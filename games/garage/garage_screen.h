#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/game/button_bounce.h"
#include "games/garage/car/garage.h"
#include "quern/audio/audio_reference.h"
#include "quern/engine/pools/pool_reference.h"
#include "quern/gui/gui_interfaces.h"

namespace quern {
class button;
class colorTweener;
class control;
class easeAnimator2;
class sprite;
}  // namespace quern

namespace tovemark {

class cameraRelative;
class DrivingGame;
class DrivingUi;
class shrinkingSquareTransition;
class ToddlerContentMenu;

inline constexpr std::string_view cityBuildingScene = "CityBuildingScene";

/// The garage's main screen: a row of doors, and behind each a workshop where the child builds a car and its cockpit.
/// Each section below has a source file of its own, garage_screen_<section>.cpp.
class GarageScreen : public quern::componentExtended, public quern::iPointerHandler2, public quern::iGuiEventReciever {
public:
    enum class State {
        GarageSelect,
        LoadGarage,
        LoadCityBuilder,
        FadeOutLoader,
        MoveDoor,
        ToGarageSelect,
        FromGarageSelect,
        ToContentMenuGames,
        ToContentMenuMovies,
        ContentMenu,
        FromContentMenu,
        ToMenu,
        Menu,
        ToBuilder,
        Builder,
        ToBuilderInterior,
        BuilderInterior,
        ToDriver,
        Driving,
    };
    /// What lies behind the open door.
    enum class Screen { Builder, Movies };

    static inline engine::Handle<GarageScreen> Instance;

    static void describe(engine::TypeBuilder<GarageScreen>& type);

    State CurrentState() const { return _state; }
    /// Whether it is active and not in the middle of a transition.
    bool HasControl() const;
    void AnimateButton(const engine::Handle<engine::Transform>& t) { _bounce.start(t); }

    bool canReceivePointers() const override { return isActiveAndEnabled(); }
    bool assignPointer(quern::inputPointer2& pointer) override;
    void releasePointer(quern::inputPointer2& pointer) override;
    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;

    // Doors

    engine::Handle<engine::SceneObject> SelectedGarageDoor() const { return GarageDoors.at(_currentDoorIndex); }
    /// Scrolls the row by one door, -1 back or 1 forward, and wraps round.
    void AnimateGarageDoors(int direction);
    /// The same at once.
    void MoveNextDoor(int direction);
    /// Opens the door of the button "button_car_<garage>". A refusal changes nothing.
    bool OpenGarage(std::string_view toLoweredName, quern::control& control);
    /// Saves the car and closes the open door, if there is one.
    void ToGarageSelect();
    void Close() { ToGarageSelect(); }
    /// Leaves for the city builder: from under the loading cover, or at once.
    void OpenStarDoor();
    engine::Routine LaunchStarRoom();

    // Views

    /// The content menu and the driving game call these when they end.
    void FromContentMenu();
    void FromDriver();

    // Car

    const CarPartList& ActiveParts() const { return _activeParts; }
    int SelectedInterior() const { return _selectedInterior; }
    /// Stores the car under the garage's `PrefId`: "id;variation;" for each part, a wheel's "position;", "cockpit;".
    /// It waits for the disk, and gives false, with the error logged, when the disk refused it.
    bool SaveParts();
    /// Rebuilds the stored car, and tells whether all of it could be read. One that names what does not exist is
    /// deleted.
    bool LoadParts();
    /// These two throw, and change nothing, for what the garage does not have.
    void ChangePart(CarPartId id, int carIndex, int positionIndex);
    void SetInterior(int index);
    /// These three give a place in `ActiveParts`, or -1.
    int GetActivePartIndex(CarPartId id) const;
    int GetOtherWheel(int positionIndex) const;
    int GetClosestActiveCarPart(CarPartId id, engine::Vector2 toPoint, bool sortZ, bool mustBeAbleToDrop,
                                engine::Vector2& dist) const;

    bool BDontMove = false;  ///< The doors are locked while one scrolls or opens.
    float BounceSpeed = 1;
    engine::Handle<engine::Camera> VectorCamera;
    std::vector<engine::Handle<cameraRelative>> CameraAnchored;
    engine::Handle<shrinkingSquareTransition> Transition;
    engine::Handle<quern::colorTweener> Fader;
    engine::Handle<quern::colorTweener> LoadingFader;

    engine::Handle<engine::SceneObject> GarageSelectRoot;
    std::vector<engine::Handle<engine::SceneObject>> GarageDoors;
    std::vector<engine::Handle<engine::Transform>> GarageDoorsHandles;
    engine::Handle<quern::easeAnimator2> GarageDoorScroll;  ///< Animation 0 scrolls back, 1 forward.
    engine::Handle<quern::easeAnimator2> ToGarageAnimator;  ///< Zooms the door row past the viewer.
    engine::Handle<ToddlerContentMenu> ContentMenu;
    engine::Handle<engine::SceneObject> YoubuteObject;  ///< What lies behind the movies door.

    engine::Handle<engine::SceneObject> GarageBuilderRoot;
    engine::Handle<quern::easeAnimator2> GarageScaleInnerTween;  ///< On that root; zooms it out of the doorway.
    engine::Handle<engine::Transform> CarRoot;
    engine::Handle<engine::Transform> InteriorRoot;
    engine::Vector3 InteriorPartsOffset{140, 140, 0};
    engine::Handle<quern::button> CarButton;
    engine::Handle<quern::sprite> CarButtonSprite;
    engine::Handle<quern::button> InteriorButton;
    engine::Handle<quern::button> DriveButton;
    engine::Handle<DrivingGame> Driver;
    engine::Handle<tovemark::DrivingUi> DrivingUi;

    // Animation 0 brings each of these in, and 1 takes it away.
    engine::Handle<quern::easeAnimator2> BackButton;
    engine::Handle<quern::easeAnimator2> CarAnimator;
    engine::Handle<quern::easeAnimator2> InteriorAnimator;
    engine::Handle<quern::easeAnimator2> TabAnimator;
    std::vector<engine::Handle<quern::easeAnimator2>> ToolAnimators;

    std::vector<quern::poolReference> ButtonPools;  ///< The part row's buttons, used in turn.
    quern::poolReference InvinsibleButtonPool;      ///< The buttons that carry the tab's icons.
    quern::poolReference SpritePool;
    quern::poolReference SpritePoolInterior;

    quern::audioReference OpenGarageSfx;
    quern::audioReference StartEngineSfx;
    quern::audioReference GrabPartSfx;
    quern::audioReference DropPartSfx;
    quern::audioReference DropFailPartSfx;

private:
    static constexpr int animationIn = 0;
    static constexpr int animationOut = 1;
    static constexpr engine::Vector3 cockpitBuildScale{0.9f, 0.9f, 1};

    /// Plays animation 0 and stays; plays animation 1 and hides.
    static void bringIn(quern::easeAnimator2& animator, float delay = 0);
    static void takeAway(quern::easeAnimator2& animator, float delay = 0);

    void onWake() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;
    void stepState();
    bool runCommand(const std::string& button);
    void placeAnchored();

    // Doors

    void scrollUnlessLocked(int direction);
    void clickDoor(const std::string& button, quern::control& control);
    int doorAfter(int direction) const;
    void placeDoor(int index, float offset);
    void coverForLoading(State state);
    void loadBehindDoor();
    void loadCityBuilder();
    void LoadGarage(const std::string& path);
    void SetGarage(const engine::Handle<Garage>& garage);
    void OpenGarageDoor();
    void enterGarage();
    void ResetGarageDoor();
    void ToGarageSelectTransition();
    void CloseCurrentGarage();
    void UnloadGarageBuilder();

    // Views

    bool isInCockpit() const { return _state == State::ToBuilderInterior || _state == State::BuilderInterior; }
    void ToBuilder();
    void ToMenu();
    void ToCar();
    void ToInterior();
    void showCarView(float delay);
    void putToolsAway();
    void PlayToolAnim(int index, float addDelay);
    void ToContentMenu(State toState);
    void SwitchContentMenu();
    void ToDriver();
    void SwitchToDriver();
    int chooseLevel() const;
    void LinkDrivingUi();
    void UnlinkDrivingUi();

    // Car

    /// The car as `SaveParts` stores it.
    std::string carText() const;
    /// `LoadParts`, noting what the car was put together from.
    void showStoredCar();
    /// Once a store that could not be read has come in, a car put together without it, and not changed since, gives
    /// way to the stored one. Not while the car is dragged to, driven or out of sight.
    void takeStoredCar();
    bool ParseParts(const std::string& data, int& parsePos);
    bool parsePartsAtUnitScale(const std::string& data, int& parsePos);
    /// Puts the workshop where its car is built, since parts are placed in world space: at scale 1, where its zoom
    /// ends.
    void putWorkshopAtRest();
    void replacePart(int place, int carIndex);
    void removeInterior();

    // Rows: the part buttons at the bottom, and the tab of variations at the top

    static float MenuWidth();
    engine::Handle<quern::button> GetButton();
    engine::Handle<CarPart> makeIcon(CarPartCollection& slot, int variation);
    void addToRow(quern::button& button, float x, float delay);
    void ShowCarPartButtons(float addDelay);
    void HideCarPartButtons(float addDelay);
    void ClearCarPartButtons();
    void clickPartButton(const engine::Transform& button);
    void stepSlot(int direction);
    bool isTabShown() const;
    engine::Handle<quern::button> addTabButton(float x);
    void ShowPartsTab(CarPartId partType, float addDelay);
    void fillPartsTab(CarPartCollection& slot, int variationOnCar);
    /// Lays the tab's icons out again, after one has been hidden or shown.
    void packTab();
    void ShowInteriorPartsTab(float addDelay);
    void fillInteriorTab();
    /// Fills the tab that shows again, for a car that changed under it.
    void refreshTab();
    void HideTab();
    void ClearTabIcons();
    void tidyRows();
    void serveTabQueue();

    // Dragging

    bool isDragging() const { return _dragPiece || _dragInterior; }
    void grab(engine::Transform& button, const engine::Handle<quern::inputPointer2>& pointer);
    void grabPart(CarPart& icon);
    void grabInterior(engine::SceneObject& icon);
    void followDrag();
    void DropCarPart();
    void returnDraggedPart(bool showIcon);
    void dropInterior();
    void endDrag();

    State _state = State::GarageSelect;
    State _beforeDrivingState = State::Builder;
    Screen _screen = Screen::Builder;
    buttonBounce _bounce;

    int _currentDoorIndex = 0;
    int _doorAnimDirecion = -1;
    engine::Handle<quern::easeAnimator2> _garageDoorAnimator;  ///< Of the open door.
    std::string _targetGarage;
    int _loadTicker = 0;

    engine::Handle<Garage> _currentGarage;
    CarPartList _activeParts;
    engine::Handle<engine::SceneObject> _currentInterior;
    int _selectedInterior = 0;
    std::string _shownCar;            ///< The car as it was put together from the store.
    bool _shownWithoutStore = false;  ///< Put together while the store could not be read, and saved unchanged since.

    int _lastButtonPool = -1;
    std::vector<engine::Handle<quern::button>> _activeButtons;
    bool _removePartButtons = false;  ///< The row is on its way out.
    CarPartId _currentTabParts = CarPartId::NoPart;
    CarPartId _queueTabParts = CarPartId::NoPart;
    bool _queueTabInteriorParts = false;
    bool _clearTabIcons = false;
    std::vector<engine::Handle<quern::button>> _activeTabButtons;  ///< Of parts or of cockpits.

    // The tab hides the icon of what is on the car.
    engine::Handle<engine::SceneObject> _firstShownPart;        ///< The part that was there when the tab came.
    engine::Handle<engine::SceneObject> _previousDragPart;      ///< The part dropped last.
    engine::Handle<engine::SceneObject> _previousSelectedPart;  ///< The cockpit in use.

    engine::Handle<quern::inputPointer2> _dragPointer;
    engine::Handle<CarPart> _dragPiece;
    engine::Handle<engine::SceneObject> _dragInterior;
    engine::Handle<engine::Transform> _dragParent;        ///< The tab button that the drag started from.
    engine::Handle<engine::SceneObject> _dragParentIcon;  ///< Its flat icon, hidden while the real thing is dragged.
    engine::Vector3 _dragOrgScale{1, 1, 1};
};

}  // namespace tovemark
