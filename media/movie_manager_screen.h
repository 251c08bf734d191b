#pragma once

#include <vector>

#include "app/game/button_bounce.h"
#include "media/movie_info.h"
#include "quern/engine/component_extended.h"
#include "quern/gui/gui_interfaces.h"

namespace engine {
class TextMesh;
}
namespace quern {
class baseTweener;
class easeAnimator2;
class sprite;
}  // namespace quern

namespace tovemark {

/// One film on the downloads screen. Its one button downloads, cancels or deletes.
class MovieManagerRow : public quern::componentExtended, public quern::iGuiEventReciever {
public:
    static void describe(engine::TypeBuilder<MovieManagerRow>& type);

    void setFilm(const Handle<MovieInfo>& film);
    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;

    Handle<quern::sprite> Icon;
    Handle<engine::TextMesh> Title;
    Handle<engine::Transform> Progress;  ///< Its x scale is the share that is there.
    Handle<quern::sprite> Button;

private:
    void onFrame() override;

    Handle<MovieInfo> _film;
    buttonBounce _bounce;
};

/// The downloads screen: a row for each film of a collection. Whoever shows it narrows the hit mask.
class MovieManagerScreen : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<MovieManagerScreen>& type);

    void show();
    void hide();

    Handle<iMovieCollection> Collection;
    std::vector<Handle<MovieManagerRow>> Rows;
    Handle<quern::baseTweener> Fade;
    Handle<quern::easeAnimator2> Panel;  ///< Animation 0 brings it in, 1 takes it away.
};

}  // namespace tovemark
