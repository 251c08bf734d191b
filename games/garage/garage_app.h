#pragma once

#include "app/hubs/app_screen.h"

namespace quern {
class scrollList;
}

namespace tovemark {

class DrivingGame;
class GarageScreen;
class InfoScreen;
class languagePopup;
class parentLockedPopup;
class youtubeMovieManager;

enum class AppScreen { MainMenu, Info, InfoPopup, LanguagePopup, ParentalControl, InGame, Garage };

/// The shell of the garage's scene: it routes pointers, follows a finger over the door row, and serves that row's
/// corner buttons.
class VavurazUzirozApp : public appScreen {
public:
    /// The state of a pointer that a component of the garage follows by itself.
    static constexpr int followedPointer = 5;

    static inline engine::Handle<VavurazUzirozApp> Instance;

    static void describe(engine::TypeBuilder<VavurazUzirozApp>& type);

    VavurazUzirozApp() { BounceSpeed = 4; }

    AppScreen CurrentScreen() const { return _screen; }
    void setCurrentScreen(AppScreen screen) { _screen = screen; }
    bool HasControl() const { return true; }
    /// The door row is back.
    void GarageClosed();

    /// Bounces the element that a list has come to rest on, until the list is dragged again.
    void AnimateScrollSnap(const engine::Handle<engine::Transform>& t, const engine::Handle<quern::scrollList>& sender);
    void StopAnimateScrollSnap();

    bool assignPointer(quern::inputPointer2& pointer) override;
    void releasePointer(quern::inputPointer2& pointer) override;

    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;
    /// These two throw.
    void OnSubmit(quern::textInput& sender) override;
    void OnSnap(quern::scrollList& sender) override;

    void onWake() override;
    void onFrame() override;

    engine::Handle<tovemark::GarageScreen> GarageScreen;
    engine::Handle<DrivingGame> Driver;
    engine::Handle<parentLockedPopup> ParentLock;
    engine::Handle<languagePopup> LangPopup;
    engine::Handle<tovemark::InfoScreen> InfoScreen;
    engine::Handle<youtubeMovieManager> Youtube;
    engine::Handle<engine::SceneObject> YoutubeManagerRoot;
    engine::Handle<engine::Camera> VectorCamera;
    engine::Handle<engine::Transform> MinAreaDoor;  ///< The corners of where a door drag may start.
    engine::Handle<engine::Transform> MaxAreaDoor;

protected:
    /// Only at the door row.
    bool canReshape() const override;

private:
    bool doorsTakePointers() const;
    bool startDoorDrag(quern::inputPointer2& pointer);
    void followDoorDrag();
    void openDoorInFront();

    AppScreen _screen = AppScreen::MainMenu;
    buttonBounce _snapBounce;
    engine::Handle<quern::scrollList> _currScrollList;
    engine::Handle<quern::inputPointer2> _dragPointer;
};

}  // namespace tovemark
