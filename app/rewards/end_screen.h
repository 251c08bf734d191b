#pragma once

#include <array>

#include "app/rewards/prize_room.h"
#include "quern/audio/audio_reference.h"
#include "quern/engine/component_extended.h"
#include "quern/gui/gui_interfaces.h"

namespace engine {
class TextMesh;
}
namespace quern {
class baseTweener;
class repeatingUVQuad;
}  // namespace quern

namespace tovemark {

using engine::Handle;
class miniGame;

/// Fades in over a finished game, counts its score up and hands out a medal. Its button plays the game again.
/// It is `active` from `show` on.
class endScreen : public quern::componentExtended, public quern::iGuiEventReciever {
public:
    static inline Handle<endScreen> singleton;

    static void describe(engine::TypeBuilder<endScreen>& type);

    /// Whether the scene has an end screen, and it is up.
    static bool shows() { return singleton && singleton->active(); }

    /// With the medal that the game's `BronzeScore` and `SilverScore` give. The fade always starts from 0.
    void show(int totalScore, const Handle<miniGame>& game, bool showRestartBtn, float startFade);
    /// With that medal. Without the restart button, the one that is shown says "go on".
    void show(int totalScore, const Handle<miniGame>& game, medal reward, bool showRestartBtn, float startFade);
    /// Goes away without telling the game.
    void hide();

    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;

    Handle<quern::baseTweener> Fade;
    Handle<quern::repeatingUVQuad> SkyBackground;
    Handle<engine::SceneObject> Results;                ///< All that shows once the fade has ended.
    std::array<Handle<engine::SceneObject>, 3> Medals;  ///< Bronze, silver, gold.
    Handle<engine::TextMesh> ScoreText;
    Handle<engine::SceneObject> RestartButton;
    Handle<engine::SceneObject> ContinueButton;
    quern::audioReference WinSound;
    quern::audioReference MedalSound;

private:
    void onWake() override;
    engine::Routine celebrate(int totalScore, bool showRestartBtn);
    void playAgain();

    Handle<miniGame> _game;
    bool _leaving = false;
};

}  // namespace tovemark
