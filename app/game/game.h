#pragma once

// The contracts between hubs and games.

#include <functional>

#include "quern/engine/behaviour.h"

namespace engine {
class Camera;
}
namespace quern {
class inputPointer2;
}

namespace tovemark {

using engine::Handle;
class iAppReceiver;

/// Raised by a game that has quit by itself.
using gameQuit = std::function<void()>;

/// A game that a hub can load, run and unload. Loading and quitting may each happen twice in a row.
class iGame : public virtual quern::iBehaviour {
public:
    /// The hub, and its object; none where no hub has loaded the game.
    virtual Handle<iAppReceiver> appReceiver() const = 0;
    virtual Handle<engine::SceneObject> appObject() const = 0;
    virtual void setAppObject(const Handle<engine::SceneObject>& hub) = 0;
    /// Whether it brings its own back button, so that the hub hides its one.
    virtual bool useCustomBackButton() const = 0;
    virtual bool isDownloadable() const = 0;

    virtual void loadGame() = 0;
    virtual void unloadGame() = 0;
    virtual void initializeGame() = 0;
    virtual void resetGame() = 0;
    virtual void pause() = 0;
    virtual void unPause() = 0;
    virtual void startGame() = 0;
    virtual void quitGame() = 0;

    gameQuit onQuit;
};

/// A game that lies in its hub's scene, and plays for as long as it is active.
class iHostedGame : public virtual quern::iBehaviour {
public:
    /// Called before each activation.
    virtual void LoadGame() {}
    /// Is shown every new pointer that no control took.
    virtual bool assignPointer(quern::inputPointer2& pointer) = 0;
};

/// A hub as its game sees it.
class iAppReceiver {
public:
    virtual ~iAppReceiver() = default;

    /// The camera of the menu and of games without one, and the camera of what lies over them.
    virtual Handle<engine::Camera> mainCamera() const = 0;
    virtual Handle<engine::Camera> secondaryCamera() const = 0;
    /// Covers the screen, because the game is about to leave.
    virtual void fadeIn() = 0;
    /// Ends the game and brings the menu back.
    virtual void exitCurrentGame(iGame& game) = 0;
};

}  // namespace tovemark
