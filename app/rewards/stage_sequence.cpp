/*
 * Plays the curtain between two levels: it slides in, shows the text with fireworks, and slides
 * out on the other side. `run` keeps the order and tells the game at three points: `nextLevel`
 * once the cover is in place, `onFadeIn` as it starts to leave, and `continueGame` when it is
 * gone. The `show` overloads only build the text and start it.
 */
#include "app/rewards/stage_sequence.h"

#include <fmt/format.h>

#include "app/game/mini_game.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/text_mesh.h"
#include "quern/core/ease_math.h"
#include "quern/localization/language_database.h"

namespace tovemark {

namespace {

constexpr float fireworksSeconds = 2;
constexpr float slideOutFactor = 0.75f;

std::string labelled(std::string_view key, int number) {
    // The key doubles as the fallback text, so level 3 reads "Level 3" where the language has no
    // entry.
    return fmt::format("{} {}", quern::languageDatabase::GetText(key, key), number);
}

}  // namespace

void stageSequence::describe(engine::TypeBuilder<stageSequence>& type) {
    type.field("TransitionSpeed", &stageSequence::TransitionSpeed)
        .field("SlideDistance", &stageSequence::SlideDistance)
        .field("Cover", &stageSequence::Cover)
        .field("Text", &stageSequence::Text)
        .field("Fireworks", &stageSequence::Fireworks)
        .field("SlideSound", &stageSequence::SlideSound)
        .field("FireworksSound", &stageSequence::FireworksSound);
}

void stageSequence::onWake() {
    componentExtended::onWake();
    singleton = this;
    SlideSound.initialize(this);
    FireworksSound.initialize(this);
    hide();
}

void stageSequence::show(const Handle<miniGame>& sender, int level) {
    show(sender, labelled("Level", level));
}

void stageSequence::show(const Handle<miniGame>& sender, int level, int score) {
    show(sender, labelled("Level", level) + '\n' + labelled("Score", score));
}

void stageSequence::show(const Handle<miniGame>& sender, std::string_view text) {
    // Ends a curtain that may still be up before the new one is set.
    hide();
    Text->setText(text);
    // Kept off until the cover has arrived, when `run` turns them on.
    Fireworks->setActive(false);
    setActive(true);
    startRoutine(run(sender));
}

engine::Routine stageSequence::run(Handle<miniGame> sender) {
    // A game that fails must not leave the curtain hanging.
    const auto tell = [&](void (miniGame::*call)()) {
        // The game is tested before each call, as seconds pass between them.
        if (sender) engine::guarded(*sender, [&] { (*sender.*call)(); });
    };

    SlideSound.play();
    co_await slide(SlideDistance, 0, TransitionSpeed);
    FireworksSound.play();
    Fireworks->setActive(true);
    tell(&miniGame::nextLevel);
    co_await engine::seconds(fireworksSeconds);

    for (const auto& rocket : Fireworks->getComponentsInChildren<engine::ParticleSystem>()) rocket->stop();
    tell(&miniGame::onFadeIn);
    // Leaves more slowly than it came: with a TransitionSpeed of 2 the way in takes 0.5 seconds,
    // the way out about 0.67.
    co_await slide(0, -SlideDistance, TransitionSpeed * slideOutFactor);
    hide();
    tell(&miniGame::continueGame);
}

engine::Routine stageSequence::slide(float from, float to, float speed) {
    // Speed is the share of the way covered per second. It must be above zero, or the loop never
    // ends.
    for (float progress = 0; progress < 1; progress += speed * quern::rtime::delta) {
        Cover->setLocalPosition(Cover->localPosition().withX(quern::easeMath::sineInOut(progress, from, to)));
        co_await engine::nextFrame();
    }
    // The last step passes 1 without being drawn, so the end position is set exactly.
    Cover->setLocalPosition(Cover->localPosition().withX(to));
}

}  // namespace tovemark
