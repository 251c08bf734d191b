#pragma once

#include <string_view>

#include "quern/audio/audio_reference.h"
#include "quern/engine/component_extended.h"

namespace engine {
class TextMesh;
}

namespace tovemark {

using engine::Handle;
class miniGame;

/// The curtain between two levels. It calls the sender's `nextLevel` when it has slid in, `onFadeIn` when its
/// fireworks end, and `continueGame` when it has slid out.
class stageSequence : public quern::componentExtended {
public:
    static inline Handle<stageSequence> singleton;

    static void describe(engine::TypeBuilder<stageSequence>& type);

    /// Says "Level" and the number; with a score, "Score" and that on a second line.
    void show(const Handle<miniGame>& sender, int level);
    void show(const Handle<miniGame>& sender, int level, int score);
    void show(const Handle<miniGame>& sender, std::string_view text);
    /// Goes away without further calls to the sender.
    void hide() { setActive(false); }
    bool isShowing() const { return active(); }

    float TransitionSpeed = 1;  ///< Slides in per second.
    float SlideDistance = 1500;
    Handle<engine::Transform> Cover;
    Handle<engine::TextMesh> Text;
    Handle<engine::SceneObject> Fireworks;
    quern::audioReference SlideSound;
    quern::audioReference FireworksSound;

private:
    void onWake() override;
    engine::Routine run(Handle<miniGame> sender);
    engine::Routine slide(float from, float to, float speed);
};

}  // namespace tovemark
