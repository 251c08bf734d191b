#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "quern/effects/particle_type.h"

namespace tovemark {

using engine::Handle;
class HeliMovment;
class MovmentScript;

/// One flight of the helicopter course: the level clock that the spawners follow, the distance to the landing pad,
/// the level's lives and stars with their bar and icons, the black fade of a crash, and the report to the course.
class HelicopterGame : public engine::Component {
public:
    static constexpr float clockRate = 1.35f;  ///< Clock units a second.
    static constexpr float progressFull = 11.2f;
    static constexpr float fadeSeconds = 1.5f;
    static constexpr int targetFrameRate = 60;

    static void describe(engine::TypeBuilder<HelicopterGame>& type);

    /// Makes every spawner ready.
    void init();
    /// Hides the black quad.
    void resetQuad();
    /// Shows one icon a life; with none left the fade starts.
    void updateLife();
    /// Fills the star bar.
    void updateProgPos();
    void addScoreEffect(engine::Vector3 position, bool star);
    static Handle<engine::AudioSource> PlayAudioClipParent3D(const Handle<engine::AudioClip>& clip,
                                                             engine::Transform& parent, float volume);

    std::vector<Handle<MovmentScript>> MovmentList;
    Handle<HeliMovment> Heli;
    Handle<engine::SceneObject> Pad;  ///< The landing pad's template.
    Handle<engine::SceneObject> PadInPlay;
    Handle<engine::SceneObject> BlackQuad;
    Handle<engine::Transform> ProgObj;
    Handle<engine::Transform> ProgScale;
    Handle<engine::Transform> LifeHolderTrans;
    float GameSpeed = 1;
    float DistanceToGoal = 30;  ///< Clock units before the pad is called.
    float GameTimmer = 0;       ///< The level clock.
    int Life = 5;
    int Level = 1;
    int Score = 0;
    int StarLimit = 10;
    bool LevelClear = false;  ///< The pad is passed.
    bool SpawnPad = false;
    bool Victory = false;
    bool StarMode = false;  ///< The flight repeats until more than `StarLimit` stars are taken.
    bool FirstTurnDone = false;
    bool AddEffects = false;
    bool StarScore = false;
    bool WaterLevel = false;
    bool FadeBlack = false;
    bool FadeDone = false;
    std::vector<Handle<engine::SceneObject>> LifeList;
    float OriginalDistanceToGoal = 0;
    float FadeTime = fadeSeconds;
    float Delta = 0;  ///< This frame's time, for the spawners.
    quern::particleReference starParticles{"StarParticles2"};

private:
    static constexpr float barScreenX = 70;  ///< Pixels from the left edge.
    static constexpr float effectDrop = 90;
    static constexpr engine::Vector3 padStart{5.5f, -2.3f, 9};
    static constexpr engine::Vector3 padPlace{11.5f, -2.2f, 11};
    static constexpr float padPlaceOnWater = -1.77f;
    static constexpr float padAnimationSpeed = 0.25f;

    void onFirstFrame() override;
    void onFrame() override;

    void reportToCourse();
    void fadeToBlack();
    void countDownDistance();
    void repeatFlight();
    void spawnPad();
    void setQuadAlpha(float alpha);
};

}  // namespace tovemark
