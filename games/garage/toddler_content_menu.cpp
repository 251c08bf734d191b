/*
 * Runs the garage's content menu and the game or film started from it. OnClick sorts a button by
 * name into film, game or tool; a game's path is only noted in _resourceToLoad while
 * beginTransition starts the fade. onFrame waits for the Fader, and finishTransition then goes
 * back to the garage, unloads the running game or creates the noted one, so the change happens
 * behind the fade. Films start through a delayed routine instead.
 */
#include "games/garage/toddler_content_menu.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/hubs/controls.h"
#include "app/popups/language_popup.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_listener.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "games/garage/garage_app.h"
#include "games/garage/garage_screen.h"
#include "games/garage/menu_cloud.h"
#include "games/garage/star_score_screen.h"
#include "media/movie_auto_player.h"
#include "media/movie_linker.h"
#include "media/movie_manager_screen.h"
#include "quern/core/not_implemented.h"
#include "quern/engine/camera_manager.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/gui/scroll_list.h"
#include "quern/render/sprite_edit.h"
#include "quern/tweening/ease_animator2.h"
#include "vantu/button_x.h"
#include "vantu/input_x.h"

namespace tovemark {

using quern::resourceDatabase;

namespace {

constexpr float launchDelay = 0.5f;
constexpr float cloudInterval = 2.6f;
constexpr float cloudStartX = 300;
constexpr float lowestCloud = -600;
constexpr float highestCloud = -150;
constexpr float snapX = 1344.6f;
constexpr float snapReach = 100;
constexpr float snapVolume = 0.5f;

struct gameButton {
    std::string_view name;
    std::string_view path;
    bool hasOwnListener;
};

constexpr gameButton gameButtons[] = {
    {"game1:BeadGame", "Games/BeadGame", false},
    {"game2:BoardGame2", "Games/BoardGame2", true},
    {"game3:FourInARow", "Games/FourInARowGame", true},
    {"game4:RaceBoardGame", "Games/RaceBoardGame", true},
    {"game5:Train", "Games/TrainGame", true},
    {"game6:PaintGame", "Games/PaintGame", false},
    {"game7:HiddenObject", "Games/HiddenObject", false},
};

}  // namespace

void ToddlerContentMenu::describe(engine::TypeBuilder<ToddlerContentMenu>& type) {
    using self = ToddlerContentMenu;
    type.field("MainListener", &self::MainListener)
        .field("MenuRoot", &self::MenuRoot)
        .field("SpriteAtlases", &self::SpriteAtlases)
        .field("Sprites", &self::Sprites)
        .field("Fader", &self::Fader)
        .field("CloudPools", &self::CloudPools)
        .field("_movies", &self::_movies)
        .field("GamesObjects", &self::GamesObjects)
        .field("MoviesObjects", &self::MoviesObjects)
        .field("MovieManager", &self::MovieManager)
        .field("AutoPlayer", &self::AutoPlayer)
        .field("LangPopup", &self::LangPopup)
        .field("SnapSound", &self::SnapSound)
        .field("InfoGamesAnimator", &self::InfoGamesAnimator)
        .field("InfoGamesFade", &self::InfoGamesFade);
}

void ToddlerContentMenu::onEnable() {
    for (const auto& sprite : Sprites) sprite->Initialize();
    for (const auto& film : _movies) film->updateState();
}

void ToddlerContentMenu::onFirstFrame() {
    singleton = this;
    for (quern::poolReference& pool : CloudPools) pool.initialize(this);
    for (const auto& film : _movies) film->initialize();
    SnapSound.initialize(this);
}

void ToddlerContentMenu::despawnClouds() {
    for (quern::poolReference& pool : CloudPools) pool.DespawnAll();
}

void ToddlerContentMenu::openPage(bool movies) {
    // The page is chosen before setActive shows the menu, so the other page does not appear first.
    for (const auto& object : MoviesObjects) object->setActive(movies);
    for (const auto& object : GamesObjects) object->setActive(!movies);
    setActive(true);
}

void ToddlerContentMenu::setActive(bool a) {
    // The atlases have to be there before MenuRoot shows sprites from them. Hiding does not unload
    // them; that is left to Unload. The cameras are listed anew at the end, since MenuRoot has
    // just been switched.
    if (a) Load();
    MenuRoot->setActive(a);
    componentExtended::setActive(a);
    quern::cameraManager::initialize();
}

void ToddlerContentMenu::Load() {
    for (const std::string& atlas : SpriteAtlases) {
        if (!resourceDatabase::singleton->loadSpriteAtlas(atlas)) engine::logWarning("Couldn't load atlas " + atlas);
    }
}

// Also runs with no game loaded, as on the way back to the garage, so the game's handles are
// tested first. The game gets its unloadGame call while its objects still exist.
void ToddlerContentMenu::Unload() {
    engine::logInfo("Unloading game");
    if (_loadedGame) engine::guarded(*this, [this] { _loadedGame->unloadGame(); });
    if (_loadedGameRoot) _loadedGameRoot->setActive(false);  // Its cameras go now, before they are listed anew.
    engine::destroy(std::exchange(_loadedGameRoot, nullptr));
    _loadedGame = nullptr;
    // A game that was left early no longer waits for the bank.
    if (const auto bank = StarScoreScreen::singleton; bank && bank->active()) bank->Hide();
    despawnClouds();  // Their pictures go with the atlases.
    for (const std::string& atlas : SpriteAtlases) {
        if (!resourceDatabase::singleton->unloadSpriteAtlas(atlas, true))
            engine::logWarning("Couldn't unload atlas " + atlas);
    }
    // Comes after the handles are dropped and the atlases unloaded, since what is still in use
    // would stay.
    engine::Resources::sweepUnused();
    MainListener->setEnabled(true);
    // What a board game may have left switched: the listener's volume, the library's input and its click.
    engine::AudioListener::setVolume(1);
    vantu::InputX::setEnabled(true);
    vantu::ButtonXExtension::SetButtonClickSound(nullptr, 0);
}

void ToddlerContentMenu::beginTransition() {
    _transitioning = true;
    // The Fader has to stay on between In and Out. finishTransition sets the flag again, so that
    // it switches itself off after Out, and OnClick waits for that.
    Fader->DisableWhenDone = false;
    Fader->In();
}

void ToddlerContentMenu::SetLoadGameResource(std::string_view path) {
    _resourceToLoad = path;
    beginTransition();
}

void ToddlerContentMenu::CloseGame() {
    // A fade under way is not started again. The object is activated because the menu was switched
    // off for the game, and onFrame has to run to finish the transition.
    if (!_transitioning) beginTransition();
    sceneObject().setActive(true);
}

void ToddlerContentMenu::BackToGarage() {
    _backToGarage = true;
    beginTransition();
}

void ToddlerContentMenu::onFrame() {
    spawnClouds();
    if (_transitioning && !Fader->IsPlaying()) finishTransition();
}

void ToddlerContentMenu::spawnClouds() {
    // While only MenuRoot is hidden the timer runs on, so a cloud comes at once when it is back.
    _cloudSpawnTimer += quern::rtime::delta;
    // Under a film nothing shows the sky, and the clouds wait for it.
    if (_cloudSpawnTimer <= cloudInterval || CloudPools.empty() || (MenuRoot && !MenuRoot->activeInHierarchy())) return;
    const auto cloud = CloudPools[_lastCloudPool]
                           .spawnGet(engine::Vector3{cloudStartX, engine::Random::range(lowestCloud, highestCloud), 0})
                           .as<MenuCloud>();
    if (cloud) cloud->menu = MenuRoot;
    // The pools take turns: with three of them 0, 1, 2, 0.
    _lastCloudPool = (_lastCloudPool + 1) % CloudPools.size();
    _cloudSpawnTimer = 0;
}

void ToddlerContentMenu::finishTransition() {
    _transitioning = false;
    Fader->DisableWhenDone = true;
    Fader->Out();
    // The way back to the garage takes precedence over a running game or a noted path. The flag is
    // cleared as it is read, so it serves one fade. The menu is hidden before Unload takes its
    // atlases.
    if (std::exchange(_backToGarage, false)) {
        if (GarageScreen::Instance) GarageScreen::Instance->FromContentMenu();
        setActive(false);
        return Unload();
    }
    if (GameActive() || _resourceToLoad.empty()) {
        Unload();
    } else {
        engine::guarded(*this, [this] { createGame(); });
    }
    // GameActive is asked anew, since the step above may have changed the answer: with a game
    // running the menu goes, otherwise it comes back and setActive loads the atlases again.
    setActive(!GameActive());
    if (!GameActive()) onEnable();  // It was enabled before its atlases were loaded anew.
}

void ToddlerContentMenu::createGame() {
    _loadedGameRoot =
        engine::instantiate(engine::Resources::load<engine::SceneObject>(std::exchange(_resourceToLoad, "")));
    _loadedGame = _loadedGameRoot->getComponent<iGame>();  // On the instance's own object only.
    // The cameras are listed once the instance exists, and loadGame is called before the root is
    // activated.
    quern::cameraManager::initialize();
    if (_loadedGame) _loadedGame->loadGame();
    _loadedGameRoot->setActive(true);
}

bool ToddlerContentMenu::assignPointer(quern::inputPointer2& pointer) {
    // With no game, or one that does not handle pointers, the answer is false.
    const auto game = _loadedGame.as<quern::iPointerHandler2>();
    return game && game->assignPointer(pointer);
}

void ToddlerContentMenu::releasePointer(quern::inputPointer2& pointer) {
    if (const auto game = _loadedGame.as<quern::iPointerHandler2>()) game->releasePointer(pointer);
}

void ToddlerContentMenu::playMovie(const Handle<MovieInfo>& video) {
    if (engine::Application::isEditor()) {
        engine::logInfo(fmt::format("Clicked {} {}", video->Id, MovieLinker::getServerUrl(video->Id)));
        if (engine::Input::isKeyHeld(engine::KeyCode::LeftAlt))
            return engine::Application::openUrl("file://" + MovieLinker::LocalPath());
    }
    if (video->isDownloading()) return;
    // A second click within the delay replaces the film. The first routine to wake takes the
    // newest and empties the handle, so a second one finds nothing: clicks at 0 and 0.3 s give one
    // start, at about 0.5 s.
    _queuedMovie = video;
    startRoutine(launchQueuedMovie());
}

engine::Routine ToddlerContentMenu::launchQueuedMovie() {
    co_await engine::endOfFrame();
    co_await engine::seconds(launchDelay);
    const Handle<MovieInfo> film = std::exchange(_queuedMovie, nullptr);
    // The tests stand after the wait because a fade or another film may have begun meanwhile.
    if (!film || _transitioning || MovieLinker::singleton->isPlaying()) co_return;
    film->updateState();  // The language may have changed since the menu opened.
    MovieLinker::streamMovie(film->Id, film->Local);
}

void ToddlerContentMenu::AutoPlay() {
    AutoPlayer->AutoPlay();
}

void ToddlerContentMenu::StopAutoPlay(bool userCancel) {
    AutoPlayer->StopAutoPlay(userCancel);
}

void ToddlerContentMenu::NextMovie() {
    AutoPlayer->NextMovie();
}

void ToddlerContentMenu::OnClick(quern::iGuiClickable& sender, quern::worldPointer) {
    // _transitioning covers the fade in, the Fader's own state the fade out that follows.
    if (_transitioning || Fader->isActiveAndEnabled()) return;
    const std::string& button = sender.Name();
    // Case does not matter here, but clickMovie plays a film only for the exact prefix "movie:".
    if (lowerCaseName(sender).starts_with("movie")) {
        clickMovie(button);
    } else if (!clickGame(button) && !clickTool(button)) {
        engine::logInfo("Unhandled gui event: " + button);
    }
    if (VavurazUzirozApp::Instance) VavurazUzirozApp::Instance->AnimateButton(transformOf(sender));
}

void ToddlerContentMenu::clickMovie(std::string_view button) {
    engine::logInfo(fmt::format("Movie {}", button));
    constexpr std::string_view prefix = "movie:";
    if (!button.starts_with(prefix)) return;
    int number = 0;
    const char* const end = button.data() + button.size();
    // "movie:3" gives index 2, and "movie:3x" is refused as not wholly a number. With no digits,
    // or too many for an int, number keeps its 0 and fails the range test.
    const bool whole = std::from_chars(button.data() + prefix.size(), end, number).ptr == end;
    if (whole && number >= 1 && number <= std::ssize(_movies)) PlayMovie(number - 1);
}

bool ToddlerContentMenu::clickGame(std::string_view button) {
    const auto* game = std::ranges::find(gameButtons, button, &gameButton::name);
    if (game == std::end(gameButtons)) return false;
    // Switched off at the click, before the fade; Unload switches it on again.
    if (game->hasOwnListener) MainListener->setEnabled(false);
    SetLoadGameResource(game->path);
    return true;
}

bool ToddlerContentMenu::clickTool(std::string_view button) {
    if (button == "btn_playall") {
        AutoPlay();
    } else if (button == "btn_next") {
        NextMovie();
    } else if (button == "btn_stop") {
        StopAutoPlay(true);
    } else if (button == "btn_downloads") {
        // Only the controls on that layer answer while the panel is open, and closing it must free
        // the others again.
        allowOnlyControlsOn("GuiLayer2");
        MovieManager->show();
    } else if (button == "btn_moviedownloader_close") {
        MovieManager->hide();
        allowAllControls();
    } else if (button == "btn_lang") {
        LangPopup->show();
    } else if (button == "btn_games_info" || button == "btn_games_info_close") {
        const bool open = button == "btn_games_info";
        open ? allowOnlyControlsOn("GuiLayer2") : allowAllControls();
        showPanel(*InfoGamesFade, *InfoGamesAnimator, open);
    } else if (button == "home") {
        BackToGarage();
    } else {
        return false;
    }
    return true;
}

void ToddlerContentMenu::OnSnap(quern::scrollList& sender) {
    for (const auto& element : sender.transform().children()) {
        // The first child between 1244.6 and 1444.6 is taken: one at 1300 is 44.6 away and fits.
        // The sound below plays even if none does.
        if (std::abs(element->position().x - snapX) >= snapReach) continue;
        if (VavurazUzirozApp::Instance) VavurazUzirozApp::Instance->AnimateScrollSnap(element, &sender);
        break;
    }
    SnapSound.play(snapVolume);
}

void ToddlerContentMenu::OnSubmit(quern::textInput&) {
    throw quern::notImplementedError();
}

}  // namespace tovemark
