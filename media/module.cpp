/*
 * Adds the media types to the given registry through two calls of one template, which takes the
 * classes themselves as its arguments.
 */
#include "media/module.h"

#include "media/movie_auto_player.h"
#include "media/movie_downloads.h"
#include "media/movie_linker.h"
#include "media/movie_manager_screen.h"
#include "media/youtube_movie_manager.h"

namespace tovemark {

void registerMedia(engine::TypeRegistry& types) {
    types.add<MovieInfo, MovieDownloads, MovieLinker, MovieAutoPlayer, MovieManagerScreen, MovieManagerRow>();
    types.add<youtubeMovieManager>();
}

}  // namespace tovemark
