#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "quern/engine/component_extended.h"
#include "quern/gui/gui_interfaces.h"

namespace engine {
class SpriteRenderer;
class VideoPlayer;
}  // namespace engine
namespace quern {
class baseTweener;
}

namespace tovemark {

using engine::Handle;

/// The film service and its player screen: fades in, plays one film over the whole screen, and brings the menu back.
/// Its close button is the only control of its layer.
class MovieLinker : public quern::componentExtended, public quern::iGuiEventReciever {
public:
    static inline Handle<MovieLinker> singleton;

    static void describe(engine::TypeBuilder<MovieLinker>& type);

    /// Plays the film with that id, from its local copy or from the source.
    static void streamMovie(std::string_view source, bool local);
    static std::string getServerUrl(std::string_view source);
    /// The folder of the local copies, followed by '/'.
    static std::string LocalPath();

    bool isPlaying() const { return _playing; }
    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;

    /// Told when the menu is back: true when the film ran to its end, false when it was closed or failed.
    std::function<void(bool playedToEnd)> onFinished;

    Handle<engine::SceneObject> Menu;  ///< Hidden while a film plays.
    Handle<quern::baseTweener> Fade;
    Handle<engine::SceneObject> CloseButton;
    Handle<engine::SpriteRenderer> Picture;
    Handle<engine::VideoPlayer> Player;

private:
    void onWake() override;
    void onDisable() override;
    /// `localCopy` names the stored film that is shown, if it is one.
    engine::Routine show(std::string address, std::string localCopy);
    void fitPicture();
    void finish(bool playedToEnd);

    bool _playing = false;
    bool _hidMenu = false;
    int _maskBefore = -1;
};

}  // namespace tovemark
