/*
 * Tells whether a film is stored, being fetched or playable by asking the film store and the
 * download queue. `Local` holds the answer of the last `updateState`, so that has to run again
 * after a change of language or file before `isPlayable` is relied on.
 */
#include "media/movie_info.h"

#include "media/film_store.h"
#include "media/movie_downloads.h"
#include "quern/engine/sprites/sprite_database.h"
#include "quern/localization/language_database.h"

namespace tovemark {

void MovieInfo::describe(engine::TypeBuilder<MovieInfo>& type) {
    type.field("Id", &MovieInfo::Id);
}

void MovieInfo::initialize() {
    Icon = quern::spriteDatabase::singleton->findSprite(Id);
}

void MovieInfo::updateState() {
    Local = filmStore::verifyLocalCopy(filmStore::fileName(Id));
}

bool MovieInfo::isDownloading() const {
    return MovieDownloads::singleton && MovieDownloads::singleton->isDownloading(*this);
}

bool MovieInfo::isPlayable() const {
    // The source is checked only when there is no local copy, so a stored film stays playable
    // without a network.
    return !isDownloading() && (Local || !filmStore::sourceProblem());
}

std::string MovieInfo::title() const {
    return quern::languageDatabase::GetText(Id, Id);
}

}  // namespace tovemark
