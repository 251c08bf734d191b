#pragma once

#include "media/movie_info.h"
#include "quern/engine/component_extended.h"

namespace engine {
class TextMesh;
}
namespace quern {
class baseTweener;
class easeAnimator2;
class sprite;
}  // namespace quern

namespace tovemark {

/// Plays a collection's playable films one after another, each announced with a countdown.
class MovieAutoPlayer : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<MovieAutoPlayer>& type);

    /// Opens the screen with the next playable film, or ends autoplay when there is none.
    void AutoPlay();
    /// After a cancel by the user, the next `AutoPlay` offers the same film again.
    void StopAutoPlay(bool userCancel);
    /// Skips the announced film. Ignored while the announcement changes.
    void NextMovie();

    bool isRunning() const { return _phase != phase::off; }

    Handle<iMovieCollection> Collection;
    float CountdownSeconds = 4;
    Handle<quern::baseTweener> Fade;
    Handle<quern::easeAnimator2> Panel;   ///< Animation 0 brings it in, 1 takes it away.
    Handle<quern::easeAnimator2> Change;  ///< Animation 0 presents a film.
    Handle<quern::sprite> Icon;
    Handle<engine::TextMesh> Title;
    Handle<engine::TextMesh> Countdown;

private:
    enum class phase { off, counting, playing };

    void onFrame() override;
    void onDisable() override;
    void onFilmFinished(bool playedToEnd);

    phase _phase = phase::off;
    int _index = -1;  ///< The film announced last.
    float _secondsLeft = 0;
};

}  // namespace tovemark
