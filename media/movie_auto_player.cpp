/*
 * Runs a chain of films: `AutoPlay` picks the next playable one and starts a countdown, `onFrame`
 * counts down and hands the film to the collection, and the linker's `onFinished` leads back to
 * `AutoPlay` or to a stop. `_phase` tells which step the chain is in, and the handlers check it
 * before they act.
 */
#include "media/movie_auto_player.h"

#include <cmath>

#include "app/hubs/controls.h"
#include "app/popups/modal_popup.h"
#include "engine/graphics/text_mesh.h"
#include "media/film_store.h"
#include "media/movie_linker.h"
#include "quern/render/sprite.h"
#include "quern/tweening/base_tweener.h"
#include "quern/tweening/ease_animator2.h"

namespace tovemark {

void MovieAutoPlayer::describe(engine::TypeBuilder<MovieAutoPlayer>& type) {
    type.field("Collection", &MovieAutoPlayer::Collection)
        .field("CountdownSeconds", &MovieAutoPlayer::CountdownSeconds)
        .field("Fade", &MovieAutoPlayer::Fade)
        .field("Panel", &MovieAutoPlayer::Panel)
        .field("Change", &MovieAutoPlayer::Change)
        .field("Icon", &MovieAutoPlayer::Icon)
        .field("Title", &MovieAutoPlayer::Title)
        .field("Countdown", &MovieAutoPlayer::Countdown);
}

void MovieAutoPlayer::AutoPlay() {
    const movieList& films = Collection->getAllMovieData();
    for (const auto& film : films) film->updateState();  // The language may have changed.
    // The step comes before the test, so an `_index` of -1 starts at film 0. When only films 1 and
    // 3 of four are playable, successive calls give 1, 3 and then 4, which ends the round.
    do {
        ++_index;
    } while (_index < std::ssize(films) && !films[_index]->isPlayable());
    if (_index >= std::ssize(films)) {
        // A round that was under way ends without a message; only a start that finds no film says
        // what is wrong with the source.
        if (const auto problem = isRunning() ? std::nullopt : filmStore::sourceProblem()) filmStore::report(*problem);
        _index = -1;
        return StopAutoPlay(false);
    }

    // After a skip the panel is still on the screen, so it is not brought in again.
    if (_phase != phase::counting) showPanel(*Fade, *Panel, true);
    allowOnlyControlsOn("GuiLayer2");
    MovieLinker::singleton->onFinished = [self = Handle(this)](bool playedToEnd) { self->onFilmFinished(playedToEnd); };
    _phase = phase::counting;
    _secondsLeft = CountdownSeconds;
    Icon->setType(films[_index]->Icon);
    Title->setText(films[_index]->title());
    Change->Play(0);
}

void MovieAutoPlayer::StopAutoPlay(bool userCancel) {
    // `AutoPlay` steps forward first: a cancel at film 2 leaves 1 here, and the next start arrives
    // at 2 again.
    if (userCancel && _index >= 0) --_index;
    if (std::exchange(_phase, phase::off) == phase::counting) showPanel(*Fade, *Panel, false);
    allowAllControls();
}

void MovieAutoPlayer::NextMovie() {
    if (_phase == phase::counting && !Change->IsPlaying()) AutoPlay();
}

void MovieAutoPlayer::onFrame() {
    // A film that was tapped just before the screen opened has its turn first.
    if (_phase != phase::counting || MovieLinker::singleton->isPlaying()) return;
    _secondsLeft -= quern::rtime::delta;
    // Rounding up shows 3.2 seconds as "4" and 0.1 as "1", so "0" is not shown.
    if (_secondsLeft > 0) return Countdown->setText(std::to_string(static_cast<int>(std::ceil(_secondsLeft))));
    // Set before the film is started, because `streamMovie` can report a failure through
    // `onFinished` at once, and `onFilmFinished` ignores it in any other phase.
    _phase = phase::playing;
    showPanel(*Fade, *Panel, false);
    Collection->playMovie(Collection->getAllMovieData().at(_index));
}

void MovieAutoPlayer::onFilmFinished(bool playedToEnd) {
    // The callback stays with the linker after autoplay has stopped, so films started in other
    // ways can end up here too.
    if (_phase != phase::playing) return;
    playedToEnd ? AutoPlay() : StopAutoPlay(true);
}

void MovieAutoPlayer::onDisable() {
    if (std::exchange(_phase, phase::off) != phase::off) allowAllControls();
}

}  // namespace tovemark
