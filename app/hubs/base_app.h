#pragma once

#include "app/game/game.h"
#include "app/hubs/app_screen.h"

namespace tovemark {

class menuEntry;
class screenFader;

/// A hub: a menu of `menuEntry` buttons, and the loading, pointer routing and quitting of what they start.
class baseApp : public appScreen, public iAppReceiver {
public:
    static void describe(engine::TypeBuilder<baseApp>& type);

    Handle<engine::Camera> mainCamera() const override { return MainCamera; }
    Handle<engine::Camera> secondaryCamera() const override { return OverlayCamera; }
    void fadeIn() override;
    void exitCurrentGame(iGame& game) override;

    /// Leaves the running game behind the fade, as the back button does.
    void quitCurrentGame();
    /// The running game; none in the menu, and for a game that is no `iGame`.
    Handle<iGame> currentGame() const { return _game; }

    /// The controls first; then the running game, unless it has registered itself with the input manager.
    bool assignPointer(quern::inputPointer2& pointer) override;
    void releasePointer(quern::inputPointer2& pointer) override;
    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;

    void onWake() override;
    void onLateFrame() override;

    Handle<engine::Camera> MainCamera;
    Handle<engine::Camera> OverlayCamera;
    Handle<engine::SceneObject> Menu;
    Handle<engine::SceneObject> BackButton;  ///< Out of the game, or from the menu to the home screen.
    Handle<screenFader> Fader;
    float LoadingSeconds = 0.5f;

protected:
    enum class phase { menu, loading, playing, leaving };

    /// Only in the menu: a game keeps its screen until it ends.
    bool canReshape() const override;
    /// Sets going an `iGame` that has been loaded.
    virtual void presentGame(const menuEntry& entry);
    /// Gives the game the screen and the pointers.
    void beginPlay();
    /// Ends whatever runs, at once, and shows the menu.
    virtual void closeGame();

    phase _phase = phase::menu;
    Handle<engine::SceneObject> _gameRoot;
    bool _ownsRoot = false;

private:
    void open(const menuEntry& entry);
    engine::Routine load(Handle<const menuEntry> entry);
    void launch(const menuEntry& entry);
    void unloadRoot();
    engine::Routine closeBehindFade();
    /// The running game, when pointers should reach it through the hub.
    Handle<quern::iPointerHandler2> gameHandler() const;

    Handle<iGame> _game;
    Handle<iHostedGame> _hosted;
    bool _ownBackButton = false;
};

}  // namespace tovemark
