#pragma once

#include <vector>

#include "app/hubs/hub_apps.h"

namespace engine {
class SpriteRenderer;
}

namespace tovemark {

/// The hub whose games are readied behind a title screen, and begin when its "start" button is pressed.
class movieApp : public singletonApp<movieApp> {
public:
    static void describe(engine::TypeBuilder<movieApp>& type);

    /// Lifts the cover.
    void fadeOut();
    bool isFading() const;

    using baseApp::quitCurrentGame;
    /// With `forceDestroy`, a game that lies in the scene is destroyed too.
    void quitCurrentGame(bool forceDestroy);

    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;
    void onWake() override;

    std::vector<Handle<iGame>> Games;                     ///< Those that lie in the scene.
    std::vector<Handle<engine::SceneObject>> CommonObjs;  ///< What a course shows again when it ends.
    Handle<engine::SceneObject> TitleScreen;
    Handle<engine::SpriteRenderer> TitlePicture;  ///< Shows the game's splash picture, or else its icon.

private:
    void presentGame(const menuEntry& entry) override;
    void closeGame() override;
    void showTitle(bool show);
    engine::Routine startSoon();
    void start();

    engine::RoutineHandle _starting;
};

}  // namespace tovemark
