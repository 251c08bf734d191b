#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/game/game.h"
#include "media/movie_info.h"
#include "quern/audio/audio_reference.h"
#include "quern/engine/component_extended.h"
#include "quern/engine/pools/pool_reference.h"
#include "quern/gui/gui_interfaces.h"
#include "quern/tweening/color_tweener.h"

namespace engine {
class AudioListener;
}
namespace quern {
class easeAnimator2;
class spriteEdit;
}  // namespace quern

namespace tovemark {

class languagePopup;
class MovieAutoPlayer;
class MovieManagerScreen;

/// The garage's screen of films and games. It starts a game from its template, and the game ends with `CloseGame`.
class ToddlerContentMenu : public quern::componentExtended,
                           public quern::iGuiEventReciever,
                           public quern::iPointerHandler2,
                           public iMovieCollection {
public:
    /// Set once the menu has been shown.
    static inline Handle<ToddlerContentMenu> singleton;

    static void describe(engine::TypeBuilder<ToddlerContentMenu>& type);

    void OpenMoviesMenu() { openPage(true); }
    void OpenGamesMenu() { openPage(false); }
    void setActive(bool a) override;
    /// Loads the menu's atlases.
    void Load();
    /// Destroys the loaded game, and unloads the atlases.
    void Unload();

    /// Each fades out, and then starts that game, shows the menu again, or returns to the garage.
    void SetLoadGameResource(std::string_view path);
    void CloseGame();
    void BackToGarage();
    bool GameActive() const { return static_cast<bool>(_loadedGameRoot); }

    const movieList& mainMovieData() const override { return _movies; }
    const movieList& getAllMovieData() const override { return _movies; }
    const movieList& getSeasonMovieData(int) const override { return _movies; }
    int seasons() const override { return 1; }
    /// Starts the film half a second later, unless it is downloading.
    void playMovie(const Handle<MovieInfo>& video) override;
    void PlayMovie(int index) { playMovie(_movies.at(index)); }
    void AutoPlay();
    void StopAutoPlay(bool userCancel);
    void NextMovie();

    /// Pointers go on to the loaded game.
    bool canReceivePointers() const override { return active(); }
    bool assignPointer(quern::inputPointer2& pointer) override;
    void releasePointer(quern::inputPointer2& pointer) override;

    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;
    void OnSnap(quern::scrollList& sender) override;
    void OnSubmit(quern::textInput& sender) override;

    Handle<engine::AudioListener> MainListener;  ///< Off while a game with a listener of its own runs.
    Handle<engine::SceneObject> MenuRoot;
    std::vector<std::string> SpriteAtlases;
    std::vector<Handle<quern::spriteEdit>> Sprites;  ///< Those that show frames of these atlases.
    Handle<quern::colorTweener> Fader;               ///< Lies outside the menu's own object.
    std::vector<quern::poolReference> CloudPools;
    std::vector<Handle<engine::SceneObject>> GamesObjects;
    std::vector<Handle<engine::SceneObject>> MoviesObjects;
    Handle<MovieManagerScreen> MovieManager;
    Handle<MovieAutoPlayer> AutoPlayer;
    Handle<languagePopup> LangPopup;
    quern::audioReference SnapSound;
    Handle<quern::easeAnimator2> InfoGamesAnimator;  ///< On the games' info panel: animation 0 in, 1 out.
    Handle<quern::colorTweener> InfoGamesFade;

private:
    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override { despawnClouds(); }

    void openPage(bool movies);
    void beginTransition();
    void finishTransition();
    void createGame();
    void spawnClouds();
    void despawnClouds();
    void clickMovie(std::string_view button);
    bool clickGame(std::string_view button);
    bool clickTool(std::string_view button);
    engine::Routine launchQueuedMovie();

    movieList _movies;
    Handle<MovieInfo> _queuedMovie;
    bool _transitioning = false;
    bool _backToGarage = false;
    std::string _resourceToLoad;
    Handle<engine::SceneObject> _loadedGameRoot;
    Handle<iGame> _loadedGame;
    std::size_t _lastCloudPool = 0;
    float _cloudSpawnTimer = 0;
};

}  // namespace tovemark
