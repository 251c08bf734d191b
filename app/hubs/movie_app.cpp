/*
 * Extends the hub with a title screen between loading and play. `presentGame` readies the game and
 * shows the title, a press on the start button waits briefly, and `start` hides the title and sets
 * the game going. Courses skip this and open their board, and games without a splash start
 * directly.
 */
#include "app/hubs/movie_app.h"

#include "app/board/course_game.h"
#include "app/hubs/controls.h"
#include "app/hubs/menu_entry.h"
#include "app/hubs/screen_fader.h"
#include "engine/assets/resources.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/application.h"

namespace tovemark {

namespace {

constexpr float startDelay = 0.5f;

}  // namespace

void movieApp::describe(engine::TypeBuilder<movieApp>& type) {
    type.base<baseApp>()
        .field("Games", &movieApp::Games)
        .field("CommonObjs", &movieApp::CommonObjs)
        .field("TitleScreen", &movieApp::TitleScreen)
        .field("TitlePicture", &movieApp::TitlePicture);
}

void movieApp::onWake() {
    singletonApp::onWake();
    engine::Application::setSleepTimeout(engine::Application::neverSleep);
    for (const auto& game : Games) engine::guarded(*this, [&] { game->initializeGame(); });
}

void movieApp::fadeOut() {
    Fader->uncover();
}

bool movieApp::isFading() const {
    return Fader->IsPlaying();
}

void movieApp::quitCurrentGame(bool forceDestroy) {
    // Marking the root as owned makes `closeGame` destroy it; a root that is already owned stays
    // so.
    _ownsRoot = _ownsRoot || forceDestroy;
    quitCurrentGame();
}

void movieApp::presentGame(const menuEntry& entry) {
    if (const auto course = currentGame().as<courseGame>()) {
        course->openBoard();
        return beginPlay();
    }
    const auto game = currentGame().as<miniGame>();
    if (game) game->postLoadGame();
    if (!game || !game->UseSplash) return start();

    TitlePicture->setSprite(game->SplashTexture ? engine::Resources::load<engine::Sprite>(game->SplashScreenPath)
                                                : entry.getComponent<engine::SpriteRenderer>()->sprite());
    showTitle(true);
    // Playing begins with the title already, so the back button can quit from there.
    beginPlay();
}

void movieApp::showTitle(bool show) {
    TitleScreen->setActive(show);
    if (const auto game = currentGame().as<miniGame>()) game->enableTitlteScreenObjects(show);
}

void movieApp::OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) {
    baseApp::OnClick(sender, pointer);
    // Presses during the delay are ignored, so the game is not started twice.
    if (lowerCaseName(sender) == "start" && !_starting.running()) _starting = startRoutine(startSoon());
}

engine::Routine movieApp::startSoon() {
    co_await engine::seconds(startDelay);
    // The game may have been quit during the delay, and then there is nothing to start.
    if (_phase == phase::playing) start();
}

void movieApp::start() {
    showTitle(false);
    allowAllControls();
    const Handle<iGame> game = currentGame();
    if (_gameRoot != &game->sceneObject()) _gameRoot->setActive(true);
    game->setActive(true);
    // Reset follows activation, since activating may load the game first; play starts from the
    // reset state.
    game->resetGame();
    game->unPause();
    game->startGame();
    beginPlay();
}

void movieApp::closeGame() {
    // Must come before the base call, which clears the current game through which its title
    // objects are reached.
    showTitle(false);
    baseApp::closeGame();
}

}  // namespace tovemark
