/*
 * Shows a collection's films in a given set of rows and lets the one button of a row start, cancel
 * or delete a download. show() hands every row a film or null. After that a row reads the download
 * state each frame, so a click only has to change that state and the bar and button icon follow.
 */
#include "media/movie_manager_screen.h"

#include "app/hubs/controls.h"
#include "app/popups/modal_popup.h"
#include "engine/graphics/text_mesh.h"
#include "media/film_store.h"
#include "media/movie_downloads.h"
#include "quern/render/sprite.h"
#include "quern/tweening/base_tweener.h"
#include "quern/tweening/ease_animator2.h"

namespace tovemark {

void MovieManagerRow::describe(engine::TypeBuilder<MovieManagerRow>& type) {
    type.field("Icon", &MovieManagerRow::Icon)
        .field("Title", &MovieManagerRow::Title)
        .field("Progress", &MovieManagerRow::Progress)
        .field("Button", &MovieManagerRow::Button);
}

void MovieManagerRow::setFilm(const Handle<MovieInfo>& film) {
    _film = film;
    // onFrame() and OnClick() use _film without a check, so a row without a film must stay
    // inactive.
    setActive(static_cast<bool>(film));
    if (!film) return;
    film->updateState();
    Icon->setType(film->Icon);
    Title->setText(film->title());
}

void MovieManagerRow::OnClick(quern::iGuiClickable& sender, quern::worldPointer) {
    _bounce.start(transformOf(sender));
    // The running download is tested first, so a second click cancels it instead of adding the
    // film again.
    if (_film->isDownloading()) return MovieDownloads::singleton->cancel(*_film);
    if (!_film->Local) return MovieDownloads::singleton->add(_film);
    filmStore::deleteLocalCopy(filmStore::fileName(_film->Id));
    // The next frame picks the bar and icon from the film's state, so it is updated once the file
    // is deleted.
    _film->updateState();
}

void MovieManagerRow::onFrame() {
    _bounce.step(1);
    Progress->setLocalScale({_film->Local ? 1 : MovieDownloads::singleton->progress(*_film), 1, 1});
    Button->setType(_film->isDownloading() ? "btn_no" : _film->Local ? "btn_trash" : "btn_download");
}

void MovieManagerScreen::describe(engine::TypeBuilder<MovieManagerScreen>& type) {
    type.field("Collection", &MovieManagerScreen::Collection)
        .field("Rows", &MovieManagerScreen::Rows)
        .field("Fade", &MovieManagerScreen::Fade)
        .field("Panel", &MovieManagerScreen::Panel);
}

void MovieManagerScreen::show() {
    showPanel(*Fade, *Panel, true);
    const movieList& films = Collection->getAllMovieData();
    // With 3 films and 5 rows, rows 3 and 4 get null and switch themselves off.
    for (std::size_t i = 0; i < Rows.size(); ++i) Rows[i]->setFilm(i < films.size() ? films[i] : nullptr);
}

void MovieManagerScreen::hide() {
    showPanel(*Fade, *Panel, false);
}

}  // namespace tovemark
