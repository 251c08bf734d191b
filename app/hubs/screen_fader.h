#pragma once

#include <string>
#include <string_view>

#include "quern/tweening/color_tweener.h"

namespace tovemark {

/// The cover between screens. A scene opens from under it, and no control answers while it covers.
class screenFader : public quern::colorTweener {
public:
    static inline engine::Handle<screenFader> singleton;

    static void describe(engine::TypeBuilder<screenFader>& type);

    /// Each goes on from where the cover is, and does nothing when it is already on its way there.
    void cover();
    void uncover();
    bool isCovering() const { return _covering; }
    /// Covers the screen, lets go of this scene's resources and loads that scene.
    void leaveFor(std::string_view scene);
    /// The same through the running scene's cover, or at once when it has none.
    static void loadScene(std::string_view scene);
    /// Opens the running scene again at once, and without the cover, so that it takes the window's new shape.
    static void reopenScene();

    engine::Handle<engine::SceneObject> Spinner;  ///< Shown while the cover is whole.

private:
    void onWake() override;
    void onDestroy() override;
    void OnDone() override;

    static void unloadScene();

    static inline bool _reopening = false;
    bool _covering = false;
    std::string _nextScene;
};

}  // namespace tovemark
