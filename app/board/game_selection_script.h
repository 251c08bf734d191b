#pragma once

#include <string>
#include <vector>

#include "app/board/course_rules.h"
#include "app/game/button_bounce.h"
#include "quern/audio/audio_reference.h"
#include "quern/engine/component_extended.h"
#include "quern/gui/gui_interfaces.h"

namespace engine {
class Camera;
}

namespace tovemark {

using engine::Handle;
class courseGame;
class levelIcon;
class textureResourced;

/// The level board: twelve icons from which a level of the current course is picked, and the course's back buttons.
/// Its object is active while the icons show. A course may take it as its child; the buttons stay under `Root`.
class GameSelectionScript : public quern::componentExtended, public quern::iGuiEventReciever {
public:
    using GameIDs = tovemark::GameIDs;

    static inline Handle<GameSelectionScript> singleton;

    static void describe(engine::TypeBuilder<GameSelectionScript>& type);

    /// Opens the board for the game of `GameIndex`, for the game of `Games` with that id, or for that game.
    void loadGame() { Init(GameIndex); }
    void Init(int gameID);
    void Init(courseGame& game);
    /// Hides everything and lets go of the game and its pictures.
    void close();

    /// Comes back to `Root` and shows the icons. A closed board stays hidden.
    void show();
    void setActive(bool active) override;

    /// Hides the icons' blank markers.
    void UpdateLevel();
    /// Locks the icons past the stored unlocked-level count.
    void UpdateLock();
    /// Unloads and hides the background.
    void hideSky();

    /// Lends the running level's back button a camera, and takes it away.
    void setButtonCamera(const Handle<engine::Camera>& camera);
    void SetInactiveButonCamera();
    /// Returns from a running level.
    void BackLab();

    /// Hears the icons, "back" and "back_menu".
    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;

    std::vector<Handle<courseGame>> Games;
    int GameIndex = 0;
    Handle<courseGame> CurrentGame;       ///< None while the board is closed.
    Handle<engine::SceneObject> GameRef;  ///< The running level.
    std::string GameLevelText;
    Handle<engine::SceneObject> Root;
    std::vector<Handle<levelIcon>> Icons;
    Handle<textureResourced> SkyBackground;
    Handle<engine::SceneObject> MenuBackButton;  ///< Out of the game.
    Handle<engine::SceneObject> BackButton;      ///< Out of a level.
    quern::audioReference ForwardSound;
    quern::audioReference LockedSound;

private:
    void onWake() override;
    void onFrame() override;
    void onDisable() override { _bounce.stop(); }

    void loadIcons();
    void pressIcon(int index);
    void startLevel();
    void pressBack();

    buttonBounce _bounce;
    int _shownInFrame = 0;
};

}  // namespace tovemark
