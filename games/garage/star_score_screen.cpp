/*
 * Counts won stars into a bank on the screen. Show stores the new total at once, and the display
 * climbs from the old one as each star lands. The states run Start, Count, Wait and Hide, with
 * _spawnTimer measuring the time since Show, the end of the pause or the last launch. Stars in
 * flight advance by their own Animated value, whatever the state.
 */
#include "games/garage/star_score_screen.h"

#include <fmt/format.h>

#include "engine/graphics/text_mesh.h"
#include "engine/math/scalar.h"
#include "engine/storage/preferences.h"
#include "quern/tweening/bezier_curve_tweener2.h"
#include "quern/tweening/ease_animator2.h"

namespace tovemark {

namespace {

constexpr std::string_view totalKey = "StarsCollected";
constexpr float startPause = 1;
constexpr float launchSeconds = 2;  // For all the stars together.
constexpr float doneAfterSeconds = 2;
constexpr engine::Vector3 burstOffset{0, 0, -5};

}  // namespace

void StarScoreScreen::describe(engine::TypeBuilder<StarScoreScreen>& type) {
    using self = StarScoreScreen;
    type.field("StarPool", &self::StarPool)
        .field("StartSound", &self::StartSound)
        .field("AddCountSound", &self::AddCountSound)
        .field("GetStarEffect", &self::GetStarEffect)
        .field("AnimationCurve", &self::AnimationCurve)
        .field("CountText", &self::CountText)
        .field("StartAnchor", &self::StartAnchor)
        .field("EndAnchor", &self::EndAnchor)
        .field("BankAnim", &self::BankAnim)
        .field("AnimationSpeed", &self::AnimationSpeed);
}

void StarScoreScreen::onWake() {
    componentExtended::onWake();
    StarPool.initialize(this);
    StartSound.initialize(this);
    AddCountSound.initialize(this);
    GetStarEffect.initialize(this);
    Init();
    // Goes last, since deactivating despawns through StarPool, which must be initialized by then.
    setActive(false);
}

void StarScoreScreen::setActive(bool active) {
    if (!active) StarPool.DespawnAll();
    componentExtended::setActive(active);
}

void StarScoreScreen::Show(int addStarCount) {
    AddStarCount = addStarCount;
    // Read before the edit below, so that it holds the old total: with 7 stored and 3 won, 10 is
    // stored while the text starts at 0007.
    _starPoints = engine::Preferences::getInt(totalKey);
    engine::Preferences::edit([addStarCount] {
        engine::Preferences::setInt(totalKey,
                                    engine::saturatingAdd(engine::Preferences::getInt(totalKey), addStarCount));
    });
    showTotal();
    BankAnim->Play(0);
    _counter = 0;
    _spawnTimer = 0;
    _state = State::Start;
    setActive(true);
}

void StarScoreScreen::Hide() {
    // A repeated call does not start the animation again.
    if (std::exchange(_state, State::Hide) != State::Hide) BankAnim->Play(1);
}

bool StarScoreScreen::IsDone() const {
    return _state == State::Wait && _spawnTimer > doneAfterSeconds;
}

bool StarScoreScreen::ShouldHide() const {
    // Tells something only together with Hiding, for it also holds whenever the bank stands still.
    return !BankAnim->IsPlaying();
}

void StarScoreScreen::onFrame() {
    _spawnTimer += quern::rtime::delta;
    if (Hiding() && ShouldHide()) return setActive(false);
    // Four stars are launched about 0.5 s apart, ten about 0.2 s apart, and one per frame at most.
    if (_state == State::Count && _spawnTimer * static_cast<float>(AddStarCount) > launchSeconds) SpawnStar();
    if (_state == State::Start && _spawnTimer > startPause) {
        _spawnTimer = 0;
        // With no stars to add, Count is skipped and IsDone holds about 3 s after Show.
        _state = AddStarCount > 0 ? State::Count : State::Wait;
    }
    flyStars();
}

void StarScoreScreen::SpawnStar() {
    _spawnTimer = 0;
    StarPool.spawn(StartAnchor->position());
    StartSound.play();
    if (++_counter >= AddStarCount) _state = State::Wait;
}

void StarScoreScreen::flyStars() {
    for (const auto& pooled : StarPool.GetPool()->getAllObjects()) {
        const auto star = pooled.as<ScoreStar>();
        // Stars at rest in the pool are passed over.
        if (!star || !star->active()) continue;
        star->Animated += quern::rtime::smoothDelta * AnimationSpeed;
        if (star->Animated < 1) {
            AnimationCurve->Animate(star->transform(), position3().z, star->Animated);
            continue;
        }
        AddCountSound.play();
        _starPoints = engine::saturatingAdd(_starPoints, 1);
        showTotal();
        GetStarEffect.spawn(EndAnchor->position() + burstOffset);
        star->deSpawn();
    }
}

void StarScoreScreen::showTotal() {
    CountText->setText(fmt::format("{:04}", _starPoints));
}

}  // namespace tovemark
