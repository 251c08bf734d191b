#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "media/movie_info.h"

namespace engine {
class Download;
}

namespace tovemark {

/// The queue that fetches films, one at a time. What is unfinished when its scene ends is dropped.
class MovieDownloads : public engine::Component {
public:
    static inline Handle<MovieDownloads> singleton;

    MovieDownloads();
    ~MovieDownloads() override;

    /// Queues the film, or tells the user why it cannot be fetched.
    void add(const Handle<MovieInfo>& film);
    void cancel(const MovieInfo& film);

    bool isDownloading(const MovieInfo& film) const;
    /// 0..1; 0 for a film that is only queued.
    float progress(const MovieInfo& film) const;

private:
    struct request {
        Handle<MovieInfo> film;
        std::string fileName;  ///< In the language in which it was asked for.
    };

    void onWake() override { singleton = this; }
    void onFrame() override;
    void onDestroy() override { dropRunning(); }
    void finishRunning();
    void dropRunning();

    std::deque<request> _queue;  ///< The first one is being fetched.
    std::unique_ptr<engine::Download> _running;
};

}  // namespace tovemark
