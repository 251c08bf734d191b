#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace quern {
class spriteType;
}

namespace tovemark {

using engine::Handle;

/// A film. Each language has a file of its own, so whether it is `Local` depends on the language.
class MovieInfo : public engine::Asset {
public:
    static void describe(engine::TypeBuilder<MovieInfo>& type);

    /// Finds its icon.
    void initialize();
    /// Looks at the local file. One of another size than the download had is deleted.
    void updateState();
    /// Whether it is queued or being fetched.
    bool isDownloading() const;
    /// It is not downloading, and is local or its source can be reached.
    bool isPlayable() const;
    std::string title() const;

    std::string Id;      ///< Also the language key of its title, and the name of its icon's sprite.
    bool Local = false;  ///< A complete copy lies in the data folder.
    Handle<quern::spriteType> Icon;
};

using movieList = std::vector<Handle<MovieInfo>>;

/// Something that offers films.
class iMovieCollection {
public:
    virtual ~iMovieCollection() = default;

    virtual const movieList& mainMovieData() const = 0;
    virtual const movieList& getAllMovieData() const = 0;
    virtual const movieList& getSeasonMovieData(int season) const = 0;
    virtual int seasons() const = 0;
    virtual void playMovie(const Handle<MovieInfo>& video) = 0;
};

}  // namespace tovemark
