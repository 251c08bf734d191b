#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/scene/scene.h"

namespace engine {
class SpriteRenderer;
}

namespace tovemark {

using engine::Handle;
class HelicopterGame;

/// The helicopter that the child flies. The scenery moves past it; it only rises when tapped, falls, and bounces off
/// the ground and the ceiling. Its speed is a step in world units a frame, in units of its parent's scale.
class HeliMovment : public engine::Component {
public:
    static constexpr float tapLift = 0.05f;      ///< Speed gained by a tap, times the scale.
    static constexpr float riseCap = 0.036f;     ///< Fastest rise, times the scale.
    static constexpr float fallFloor = -0.055f;  ///< Fastest fall, times the scale.
    static constexpr float ground = -0.8f;
    static constexpr float waterLine = -0.4f;
    static constexpr float ceiling = 2.8f;
    static constexpr float startSeconds = 4.8f;
    static constexpr float loopSeconds = 2.5f;

    static void describe(engine::TypeBuilder<HeliMovment>& type);

    /// Shows the damage picture on the body and stops its animation.
    void DamagedSprite(bool Thunder);
    void Jump(float Multiplyer);
    /// One frame of the loop spin.
    void MoveSList();
    /// Plays a clip on an object of its own under that transform, which goes when a one-shot clip ends.
    static Handle<engine::AudioSource> PlayAudioClipParent3D(const Handle<engine::AudioClip>& clip,
                                                             engine::Transform& parent, float volume, bool loop);
    /// The body: the first child, with its sprite renderer and animator.
    Handle<engine::SpriteRenderer> body() const;
    Handle<engine::SpriteAnimator> bodyAnimator() const;

    Handle<HelicopterGame> Game;
    float DragforceDown = 0;  ///< World units a frame, up positive.
    float falldownSpeed = 0.1f;
    float DamagedTimmer = 0;  ///< Protection from damage, in seconds.
    float ScaleValue = 1;
    Handle<engine::AudioClip> StarSound;
    Handle<engine::AudioClip> PowerUpSound;
    Handle<engine::AudioClip> JumpSound;
    bool StarLoop = false;
    bool StartBool = true;  ///< The start lights are running.
    Handle<engine::SceneObject> Aura;
    Handle<engine::Sprite> DamageSprite;
    Handle<engine::Sprite> DamageSpriteElectricuted;
    float StarTimmer = 0;
    bool Increas = false;
    Handle<engine::SpriteAnimation> Org;  ///< The body's own animation.
    Handle<engine::AudioClip> EngienSound;
    Handle<engine::AudioSource> Engien;
    bool StartBlink = false;
    float _BlinkTImmer = 0;
    bool _Blink = false;
    int _blinkCounter = 0;
    float DilayJump = 0;  ///< Taps are ignored, and the speed held at 0, for this long.
    float WantedYPos = 0;
    float OldYPos = 0;
    bool MoveYPosbool = false;
    float Tran = 0;
    float StartTimmer = startSeconds;
    bool DonTJump = false;
    bool MovmentHitted = false;
    Handle<engine::SceneObject> StartHolder;
    Handle<engine::SceneObject> RedLigth;
    Handle<engine::SceneObject> GreenLigth;
    float BottomLine = ground;
    Handle<engine::AudioClip> HeliSound;
    Handle<engine::AudioSource> HeliSoundRef;
    Handle<engine::AudioSource> StartRef;
    Handle<engine::AudioClip> StartSound;

private:
    static constexpr float glideRate = 2.5f;
    static constexpr float blinkPhase = 0.2f;
    static constexpr int blinks = 5;
    static constexpr float bounceFloor = 5.5f;
    static constexpr float ceilingDamping = -0.3f;
    static constexpr float holderTop = 10;

    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;

    void glide(float delta);
    void blinkLife(float delta);
    void pulseAura(float delta);
    void runStartLights(float delta);
    void endProtection();
    bool tapped() const;
    void keepInside();
};

}  // namespace tovemark
