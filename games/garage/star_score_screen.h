#pragma once

#include "quern/audio/audio_reference.h"
#include "quern/effects/particle_type.h"
#include "quern/engine/pools/pool_reference.h"
#include "quern/engine/pools/pooled_object.h"

namespace engine {
class TextMesh;
}
namespace quern {
class bezierCurveTweener2;
class easeAnimator2;
}  // namespace quern

namespace tovemark {

using engine::Handle;

/// A star on its way into the bank.
class ScoreStar : public quern::pooledObject {
public:
    void onSpawn() override { Animated = 0; }

    float Animated = 0;  ///< How far it has flown, 0..1.
};

/// The star bank. A game that is won calls `Show`, waits for `IsDone`, and then calls `Hide`.
class StarScoreScreen : public quern::componentExtended {
public:
    enum class State { Start = 0, Count = 1, Wait = 2, Hide = 3 };

    static inline Handle<StarScoreScreen> singleton;

    static void describe(engine::TypeBuilder<StarScoreScreen>& type);

    /// Adds the stars to the stored total at once, and then flies them in one by one.
    void Show(int addStarCount);
    /// Plays the bank out, and then deactivates it.
    void Hide();
    /// The last star was launched more than two seconds ago.
    bool IsDone() const;
    bool ShouldHide() const;
    bool Hiding() const { return _state == State::Hide; }

    void setActive(bool active) override;
    void Init() { singleton = this; }
    void SpawnStar();

    quern::poolReference StarPool;
    quern::audioReference StartSound;
    quern::audioReference AddCountSound;
    quern::particleType GetStarEffect;
    Handle<quern::bezierCurveTweener2> AnimationCurve;
    Handle<engine::TextMesh> CountText;
    Handle<engine::Transform> StartAnchor;
    Handle<engine::Transform> EndAnchor;
    Handle<quern::easeAnimator2> BankAnim;  ///< Animation 0 brings the bank in, 1 takes it out.
    float AnimationSpeed = 2;               ///< Flights per second.

private:
    void onWake() override;
    void onFrame() override;
    void flyStars();
    void showTotal();

    State _state = State::Start;
    int AddStarCount = 0;
    int _starPoints = 0;  ///< The total that is shown.
    int _counter = 0;     ///< Stars launched.
    float _spawnTimer = 0;
};

}  // namespace tovemark
