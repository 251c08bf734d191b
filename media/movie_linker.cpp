/*
 * Plays one film at a time: `streamMovie` chooses the address, the `show` routine fades in, waits
 * for the player and plays, and `finish` puts back the controls, sleep setting and menu. The close
 * button leads straight to `finish`. `_playing` is true from the start of `show` until `finish`
 * and keeps a second film from starting in between.
 */
#include "media/movie_linker.h"

#include <algorithm>

#include "app/components/app_utils.h"
#include "app/hubs/controls.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/video/video_player.h"
#include "media/film_store.h"
#include "quern/gui/control.h"
#include "quern/tweening/base_tweener.h"

namespace tovemark {

using engine::Application;
using State = engine::VideoPlayer::State;

namespace {

constexpr float screenHeight = 768;

}  // namespace

void MovieLinker::describe(engine::TypeBuilder<MovieLinker>& type) {
    type.field("Menu", &MovieLinker::Menu)
        .field("Fade", &MovieLinker::Fade)
        .field("CloseButton", &MovieLinker::CloseButton)
        .field("Picture", &MovieLinker::Picture)
        .field("Player", &MovieLinker::Player);
}

void MovieLinker::onWake() {
    componentExtended::onWake();
    singleton = this;
}

std::string MovieLinker::getServerUrl(std::string_view source) {
    return filmStore::addressOf(filmStore::fileName(source));
}

std::string MovieLinker::LocalPath() {
    return Application::dataFolder().string() + '/';
}

void MovieLinker::streamMovie(std::string_view source, bool local) {
    if (singleton->_playing) return engine::logWarning("Already playing video.");
    if (const auto problem = local ? std::nullopt : filmStore::sourceProblem()) {
        filmStore::report(*problem);
        // A film that cannot start is reported as finished too, so that a caller waiting for the
        // end, such as autoplay, is not left hanging.
        if (singleton->onFinished) singleton->onFinished(false);
        return;
    }
    // Stays empty for a streamed film, which tells `show` that there is no stored file to delete
    // after a failure.
    const std::string localCopy = local ? filmStore::fileName(source) : "";
    singleton->startRoutine(singleton->show(local ? LocalPath() + localCopy : getServerUrl(source), localCopy));
}

engine::Routine MovieLinker::show(std::string address, std::string localCopy) {
    _playing = true;
    // Saved before the next line narrows the mask, so that `finish` can restore what was in force.
    _maskBefore = quern::control::hitMask;
    allowOnlyControlsOn(engine::Layers::name(CloseButton->layer()));
    Application::setSleepTimeout(Application::neverSleep);
    // Cleared for the fade-in and set again in `finish`, so that the fade disables itself only
    // after fading out.
    Fade->DisableWhenDone = false;
    Fade->In();
    // Preparing begins during the fade, so the two waits overlap.
    Player->prepare(address, filmStore::timeoutSeconds);
    while (Fade->IsPlaying()) co_await engine::nextFrame();

    // Remembers whether the menu was showing, since `finish` must not bring up one that was
    // already hidden.
    _hidMenu = Menu && Menu->activeSelf();
    if (_hidMenu) Menu->setActive(false);
    CloseButton->setActive(true);
    while (Player->state() == State::Preparing) co_await engine::nextFrame();

    if (Player->state() == State::Prepared) fitPicture();
    Player->play();
    while (Player->state() == State::Playing) co_await engine::nextFrame();

    if (Player->state() == State::Failed) {
        filmStore::report(filmStore::messageFor(Player->error()));
        // A stored copy that does not play is damaged: without it, the next tap streams the film or offers it anew.
        if (!localCopy.empty()) filmStore::deleteLocalCopy(localCopy);
    }
    finish(Player->state() == State::Ended);
}

void MovieLinker::fitPicture() {
    const engine::Vector2 pixels = Player->texture()->size();
    // The larger ratio wins, so the whole picture fits. At an aspect ratio of 4:3, a film of 1280
    // x 720 gives max(960, 720) / 768 = 1.25 pixels per unit, and so a picture of 1024 x 576
    // units.
    const float pixelsPerUnit = std::max(pixels.x / appUtils::aspectRatio(), pixels.y) / screenHeight;
    Picture->setSprite(
        engine::create<engine::Sprite>(Player->texture(), engine::Rect(), engine::Vector2{0.5f, 0.5f}, pixelsPerUnit));
    Picture->sceneObject().setActive(true);
}

void MovieLinker::OnClick(quern::iGuiClickable&, quern::worldPointer) {
    if (_playing) finish(false);
}

void MovieLinker::finish(bool playedToEnd) {
    // Ends a `show` that is still waiting when the film is closed early; it would otherwise go on
    // with the film.
    stopAllRoutines();
    _playing = false;
    quern::control::hitMask = _maskBefore;
    Application::setSleepTimeout(Application::systemSleepSetting);
    Player->stop();
    engine::destroy(Picture->sprite());
    Picture->sceneObject().setActive(false);
    CloseButton->setActive(false);
    if (std::exchange(_hidMenu, false)) Menu->setActive(true);
    Fade->DisableWhenDone = true;
    Fade->Out();
    // Comes last because the callback may start the next countdown at once: that narrows the
    // controls again, which must not be undone by the restored mask, and `_playing` must already
    // be false for `streamMovie` to accept another film.
    if (onFinished) onFinished(playedToEnd);
}

void MovieLinker::onDisable() {
    // Being disabled during a film skips `finish`: `onFinished` is not told, and all controls are
    // allowed instead of the saved mask.
    if (std::exchange(_playing, false)) allowAllControls();
}

}  // namespace tovemark
