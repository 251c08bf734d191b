/*
 * Declares a component that keeps a level's tuning constants, timers, counters and scene handles
 * in one place, with its work split into small private steps. The engine enters through three
 * overridden hooks, while the public methods and fields are open to other components. The private
 * steps take at most a frame's delta, a spawner, an alpha or a flag, and only overlayAlpha returns
 * a value, so whatever one step leaves for another has to go through the fields.
 */
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"

namespace engine {
// Names are enough here, because the fields below hold these types only through handles; code that
// uses their members needs the full definitions.
class Animation;
class SpriteRenderer;
}  // namespace engine

namespace tovemark {

using engine::Handle;
class CarScript;
class ObstacleScript;
class TDGame;
class UvScrollScript;

/// One level of the chase: the getaway at the bank, then the road with its items, and two timers that race: the
/// police catch up, or reach the goal, or run out of lives or time.
class TopDownGame : public engine::Component {
public:
    static constexpr float drivingHeight = 164.8307f;
    static constexpr float spawnerHeight = -197;
    static constexpr float earlyGoalHeight = 897;
    static constexpr float thiefStartTime = 3.2f;
    static constexpr float catchDistance = 0.4f;
    static constexpr float thiefFadesFrom = 44, thiefEscapesAt = 46;
    static constexpr float crashSeconds = 1.4f;
    static constexpr float superStarSeconds = 3.6f;
    // Life starts at 5, two under this number.
    static constexpr int mostLives = 7;

    static void describe(engine::TypeBuilder<TopDownGame>& type);

    /// Sets `Win` once, and tells the course.
    void win();
    void updatelife();
    void UpdateStar();
    void ResetScore();
    /// The level starts over.
    void RestartGame();
    // Static, so it can be called without a level at hand; a caller that leaves out loop passes
    // false.
    static Handle<engine::AudioSource> PlayAudioClipParent3D(const Handle<engine::AudioClip>& clip, float volume,
                                                             bool loop = false);

    std::vector<Handle<ObstacleScript>> obsticaleList;
    Handle<CarScript> Car;
    Handle<engine::AudioClip> Star, crash, SuperStarSound, EngineSound;
    Handle<engine::AudioSource> EngineSource;
    float SpeedAcelaration = 200;
    float MaxFalSpeed = 900;
    // Starts 515 below MaxFalSpeed; keep it under that field when either default changes.
    float FalSpeed = 385;
    float GameTimmer = 0;
    float WantedSpeed = 0;
    float invisibilityTimmer = 0;
    float TimmerExtraSpeed = 1;
    Handle<TDGame> TDScript;
    int LevelScoreCLear = 1;
    int SmalScoreCount = 5;
    int Score = 0;
    int SmalStarCount = 0;
    int Life = 5;
    bool goalspawned = false;
    bool Win = false;
    bool StartB = false;
    bool SpawnThief = false;
    float OriginolSpeed = 0;
    Handle<engine::Animation> ThiefAnimaton;
    float StartTimmer = 1.5f, thiefStart = 1;
    float OldStartTimmer = 0, OldthiefStart = 0;
    float oldCpos = 0;
    float fade = 0;
    // Takes its start from the constant, so a change to thiefStartTime changes this default too.
    float theiftimmer = thiefStartTime;
    float damageSlow = 0;
    Handle<engine::Transform> PIcon, TIcon;
    Handle<UvScrollScript> UV1, UV2;
    Handle<engine::Transform> BankTransform;
    Handle<engine::SpriteRenderer> BankLigth;
    float BankLigthfadeTimmer = 1;
    bool BankLigthFade = false;
    Handle<engine::Transform> ThiefTransform;
    float LerpTheif = 0;
    engine::Vector3 Oldthiefpos;
    float LerpUI = 0;
    Handle<engine::Transform> RigthUI, LeftUI;
    std::vector<Handle<engine::SceneObject>> LifeList, StarList;
    float StarTimmer = 0;
    Handle<engine::SceneObject> Aura;
    float LifeTimmer = 0;
    float UIXpos = 0;
    Handle<engine::Material> BlackMat;
    float AuraTimmer = 0;
    float thiefTimmerPr = 1.3f;
    bool AddSuperstar = false;
    Handle<engine::Sprite> SuperStar;
    Handle<engine::AudioClip> SuperPowerAudio;

private:
    static constexpr float panelStart = 18;
    static constexpr float barEnd = 4.79162f;

    // Private overrides: the engine reaches them through the base class, and other components
    // cannot call them on a TopDownGame.
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;

    void wobble(float delta);
    void runSuperStar(float delta);
    void pulseBankLight(float delta);
    void moveBar();
    void slidePanels(float delta);
    void beforeChase(float delta);
    void chase(float delta);
    void raceTimers(float delta);
    void adjustSpeed(float delta);
    void runSpawners(float delta);
    // Takes a reference, so the caller must have a live spawner before it calls.
    void collide(ObstacleScript& spawner);
    void protectedHit(ObstacleScript& spawner);
    void scoreRule();
    void clearBombs();
    void lose();
    void setOverlayAlpha(float alpha);
    float overlayAlpha() const;
    void startSiren();
    void playThief(bool play);
    void resetSpawners();

    // Separate from Win and private: other components can read a win from a field, but not a loss.
    // Both are false at the start.
    bool _lost = false;
};

}  // namespace tovemark
