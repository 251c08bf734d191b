/*
 * Ends a round: records the medal, fades over the game, counts the score up and then offers a
 * button to play again. `show` sets up and starts `celebrate`, which clears the game away only
 * when the fade is done. A tap leads through a bounce to `playAgain`, which hides the screen and
 * restarts the game held in `_game`. Controls are left alone while the screen fader covers.
 */
#include "app/rewards/end_screen.h"

#include <algorithm>

#include "app/game/button_bounce.h"
#include "app/game/mini_game.h"
#include "app/hubs/controls.h"
#include "app/hubs/screen_fader.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/type_info.h"
#include "quern/engine/camera_manager.h"
#include "quern/render/repeating_uv_quad.h"
#include "quern/tweening/ease_animator2.h"

namespace tovemark {

namespace {

constexpr float countSeconds = 1.2f;
constexpr float bounceSpeed = 2;

/// A game that is being left must not open the controls again.
bool screenIsCovered() {
    return screenFader::singleton && screenFader::singleton->isCovering();
}

void popIn(engine::SceneObject& root) {
    root.setActive(true);
    for (const auto& animator : root.getComponentsInChildren<quern::easeAnimator2>()) animator->Play(0);
}

}  // namespace

void endScreen::describe(engine::TypeBuilder<endScreen>& type) {
    type.field("Fade", &endScreen::Fade)
        .field("SkyBackground", &endScreen::SkyBackground)
        .field("Results", &endScreen::Results)
        .field("Medals", &endScreen::Medals)
        .field("ScoreText", &endScreen::ScoreText)
        .field("RestartButton", &endScreen::RestartButton)
        .field("ContinueButton", &endScreen::ContinueButton)
        .field("WinSound", &endScreen::WinSound)
        .field("MedalSound", &endScreen::MedalSound);
}

void endScreen::onWake() {
    componentExtended::onWake();
    singleton = this;
    WinSound.initialize(this);
    MedalSound.initialize(this);
    setActive(false);
}

void endScreen::show(int totalScore, const Handle<miniGame>& game, bool showRestartBtn, float) {
    medal reward = medal::gold;
    // The limits belong to the lower medal, and bronze is tested last so that it wins. With
    // SilverScore 20 and BronzeScore 10, a score of 21 gives gold, 20 gives silver and 10 gives
    // bronze. The game must not be null here, unlike in the other `show`.
    if (totalScore <= game->SilverScore) reward = medal::silver;
    if (totalScore <= game->BronzeScore) reward = medal::bronze;
    show(totalScore, game, reward, showRestartBtn, 0);
}

void endScreen::show(int totalScore, const Handle<miniGame>& game, medal reward, bool showRestartBtn, float startFade) {
    // Lets go of the game from an earlier round, and makes the button answer again.
    hide();
    _game = game;
    // Counted before anything is animated, so leaving early does not lose the medal. Without a
    // game it counts only in the total.
    prizeRoom::add(reward, game ? game->typeInfo().shortName() : std::string_view());
    // The enum starts at 1 and the array at 0: gold is 3 and lights index 2.
    for (int i = 0; i < std::ssize(Medals); ++i) Medals[i]->setActive(i + 1 == static_cast<int>(reward));
    for (const auto& part : {Results, RestartButton, ContinueButton}) part->setActive(false);
    setActive(true);
    if (!screenIsCovered()) allowOnlyControlsOn(engine::Layers::name(layer()));
    WinSound.play();
    Fade->PlayFrom(startFade, 1);
    startRoutine(celebrate(totalScore, showRestartBtn));
}

engine::Routine endScreen::celebrate(int totalScore, bool showRestartBtn) {
    while (Fade->IsPlaying()) co_await engine::nextFrame();
    engine::guarded(*this, [this] {
        if (!_game) return;
        _game->clearGame();
        _game->setActive(false);
        _game->enableFinishScreenObjects(true);
    });
    SkyBackground->setActive(true);
    popIn(*Results);
    MedalSound.play();

    for (float time = 0; time < countSeconds; time += quern::rtime::delta) {
        // A score of 60 reads 15 after 0.3 of the 1.2 seconds.
        ScoreText->setText(std::to_string(engine::roundToInt(static_cast<float>(totalScore) * time / countSeconds)));
        co_await engine::nextFrame();
    }
    // The loop ends without having shown the full score.
    ScoreText->setText(std::to_string(totalScore));
    // Only now, so that a finger that was still playing does not skip the medal.
    popIn(*(showRestartBtn ? RestartButton : ContinueButton));
}

void endScreen::OnClick(quern::iGuiClickable& sender, quern::worldPointer) {
    // Further taps are ignored until `hide` clears the flag.
    if (std::exchange(_leaving, true)) return;
    // The handles are parameters, not captures: a coroutine keeps its parameters, while the lambda
    // object is gone after this statement.
    startRoutine([](Handle<endScreen> screen, Handle<engine::Transform> button) -> engine::Routine {
        buttonBounce bounce;
        for (bounce.start(button); bounce.isRunning(); bounce.step(bounceSpeed)) co_await engine::nextFrame();
        if (!screenIsCovered()) screen->playAgain();
    }(this, transformOf(sender)));
}

void endScreen::playAgain() {
    // Copied, because `hide` empties `_game`.
    const Handle<miniGame> game = _game;
    hide();
    if (!game) return;
    game->resetGame();
    game->startGame();
    quern::cameraManager::initialize();
}

void endScreen::hide() {
    // Without this, hiding a screen that is not up would free all controls.
    if (!active()) return;
    if (_game) _game->enableFinishScreenObjects(false);
    _game = nullptr;
    _leaving = false;
    setActive(false);
    if (!screenIsCovered()) allowAllControls();
}

}  // namespace tovemark
