/*
 * Works through a queue of film requests: `onFrame` starts a download for the front request, and
 * once that is done `finishRunning` checks the file, hands it to the film store and removes the
 * request. `_running` belongs to the front of `_queue`, so the two have to change together. The
 * downloads share one part file in the cache folder, which is why a download is dropped along with
 * its file before the next one starts.
 */
#include "media/movie_downloads.h"

#include <algorithm>

#include "engine/net/download.h"
#include "engine/platform/application.h"
#include "engine/video/video_player.h"
#include "media/film_store.h"

namespace tovemark {

namespace {

std::filesystem::path partFile() {
    return engine::Application::cacheFolder() / "film.part";
}

}  // namespace

// Defined here, where `engine::Download` is complete: the header only declares it, and the
// `unique_ptr` has to be able to delete it.
MovieDownloads::MovieDownloads() = default;
MovieDownloads::~MovieDownloads() = default;

void MovieDownloads::add(const Handle<MovieInfo>& film) {
    if (isDownloading(*film)) return;
    if (const auto problem = filmStore::sourceProblem()) return filmStore::report(*problem);
    _queue.push_back({film, filmStore::fileName(film->Id)});
}

void MovieDownloads::cancel(const MovieInfo& film) {
    // The running download goes before its request leaves the queue; otherwise it would be taken
    // for that of the next film.
    if (!_queue.empty() && _queue.front().film == &film) dropRunning();
    std::erase_if(_queue, [&](const request& queued) { return queued.film == &film; });
}

bool MovieDownloads::isDownloading(const MovieInfo& film) const {
    return std::ranges::any_of(_queue, [&](const request& queued) { return queued.film == &film; });
}

float MovieDownloads::progress(const MovieInfo& film) const {
    // `_running` is tested first, since an empty queue has no front to read.
    return _running && _queue.front().film == &film ? _running->progress() : 0;
}

void MovieDownloads::onFrame() {
    if (_queue.empty()) return;
    if (!_running) {
        _running = std::make_unique<engine::Download>(filmStore::addressOf(_queue.front().fileName), partFile(),
                                                      filmStore::timeoutSeconds);
    } else if (_running->isDone()) {
        finishRunning();
    }
}

void MovieDownloads::finishRunning() {
    const request done = _queue.front();
    _queue.pop_front();
    std::optional<engine::FetchError> error = _running->error();
    // A whole answer may still be no film, or half of one when the server did not say how long it is; only a film
    // that can be read to its end and shows its first picture is kept.
    if (!error && !engine::VideoPlayer::isWhole(partFile(), filmStore::timeoutSeconds)) {
        error = engine::FetchError::BadAnswer;
    }
    if (!error && !filmStore::keep(partFile(), done.fileName)) error = engine::FetchError::CannotWrite;
    // After a successful `keep` the part file has moved away and there is nothing left to remove;
    // after a failure this clears what remains.
    dropRunning();
    if (error) filmStore::report(filmStore::messageFor(*error));
    if (done.film) done.film->updateState();
}

void MovieDownloads::dropRunning() {
    _running.reset();
    std::error_code ignored;
    std::filesystem::remove(partFile(), ignored);
}

}  // namespace tovemark
