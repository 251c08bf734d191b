#pragma once

#include <string>
#include <vector>

#include "app/game/button_bounce.h"
#include "app/game/game.h"
#include "quern/engine/component_extended.h"
#include "quern/gui/gui_interfaces.h"
#include "quern/input/input_pointer2.h"

namespace engine {
class Texture;
}

namespace tovemark {

/// The base of the mini-games. docs/adding-a-game.md tells in which order each hub calls it.
/// "The per-frame update" is the component's enabled flag.
class miniGame : public quern::componentExtended,
                 public iGame,
                 public quern::iPointerHandler2,
                 public quern::iGuiEventReciever {
public:
    static void describe(engine::TypeBuilder<miniGame>& type);

    Handle<iAppReceiver> appReceiver() const override;
    Handle<engine::SceneObject> appObject() const override { return AppHandle; }
    void setAppObject(const Handle<engine::SceneObject>& hub) override { AppHandle = hub; }
    bool useCustomBackButton() const override { return CustomBackButton; }
    bool isDownloadable() const override { return false; }
    virtual bool isInMenu() const { return false; }
    bool canReceivePointers() const override { return active(); }

    /// Activating an inactive game with `AutoLoad` loads and initialises it first, and resets it after.
    void setActive(bool active) override;

    /// Loads the splash picture, which unloading and quitting drop.
    void loadGame() override;
    void unloadGame() override;
    void quitGame() override;
    /// Readies the sprites, resets the game and wakes it once, leaving it paused and hidden.
    virtual void postLoadGame();
    /// Switches the per-frame update on and activates the game.
    void startGame() override;
    void pause() override { setEnabled(false); }
    void unPause() override { setEnabled(true); }
    /// Removes what is in play; the end screen calls it when it has covered the game.
    virtual void clearGame() = 0;

    virtual void setLevel(int /*level*/) {}
    virtual void loadLevel() {}
    virtual void quitLevel() = 0;
    /// The level-cleared transition calls these three: when it covers the game, when its fireworks end, when it has
    /// gone.
    virtual void nextLevel() = 0;
    virtual void onFadeIn() {}
    virtual void continueGame() { setEnabled(true); }

    virtual void enableTitlteScreenObjects(bool show);
    virtual void enableFinishScreenObjects(bool show);

    /// Leaves for the hub behind its fade. Asking again meanwhile does nothing.
    virtual void quitSelf();
    /// The last call of `quitSelf` before the game is unloaded.
    virtual void preQuit() {}

    bool assignPointer(quern::inputPointer2&) override { return false; }
    void releasePointer(quern::inputPointer2&) override {}
    /// Bounces the control; one named "back" quits.
    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;
    void animateButton(const Handle<engine::Transform>& button) { _bounce.start(button); }

    /// Wires the back button. An override calls it first.
    void onEnable() override;
    /// Runs the button bounce. An override calls it first.
    void onFrame() override { _bounce.step(BounceSpeed); }

    std::string SplashScreenPath;
    Handle<engine::Texture> SplashTexture;
    std::vector<Handle<engine::SceneObject>> TitleScreenObjects;
    std::vector<Handle<engine::SceneObject>> FinishScreenObjects;
    int BronzeScore = 99;  ///< The highest scores that give bronze and silver.
    int SilverScore = 299;
    bool UseSplash = true;  ///< The movie app shows a title screen before it starts the game.
    bool AutoLoad = false;
    bool CustomBackButton = false;
    Handle<engine::SceneObject> BackBtnObj;
    Handle<engine::Camera> MainCamera;
    Handle<engine::SceneObject> AppHandle;
    float BounceSpeed = 1;

protected:
    /// Gives every edited sprite below the game its picture, now that the game's atlases are loaded.
    void initializeSprites();
    /// `MainCamera`, or else the scene's.
    Handle<engine::Camera> gameCamera() const;

private:
    static engine::Routine quitSequence(Handle<miniGame> game);

    buttonBounce _bounce;
    engine::RoutineHandle _quitting;
    bool _autoLoading = false;
};

}  // namespace tovemark
