#pragma once

#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_animator.h"
#include "quern/engine/component_extended.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace tovemark {

using engine::Handle;
class HelicopterGame;
class HeliMovment;

/// Anything that moves past the helicopter: scenery, clouds, stars, power-ups, crows, wires, pushers and the pad.
/// Most are spawners: at the times of their list on the level clock they place a copy of their template at the right
/// edge, which rides along as their child, and they test the helicopter against those children.
class MovmentScript : public quern::componentExtended {
public:
    enum class TypeScenery { House, Star, Bird, cloud, pad, RedStar, GreenStar, GroundStuf, TripelStar };
    enum class TypeHouse {
        Star,
        SInvi,
        SLife,
        SLoop,
        Damage,
        Bunch,
        SLoopInvis,
        RingBack,
        IconInvi,
        IconLife,
        IconLoop
    };

    static constexpr int houseKinds = 11;
    static constexpr float spawnX = 800;        ///< World x of a new item.
    static constexpr float contactReach = 145;  ///< Items further off in x are not tested.
    static constexpr float protectionSeconds = 0.7f;
    static constexpr float invincibleSeconds = 5.9f;
    static constexpr float powerUpHold = 0.8f;
    static constexpr float flashSeconds = 0.3f;

    static void describe(engine::TypeBuilder<MovmentScript>& type);

    /// Switches spawning on, and makes the template item.
    void Init();
    /// Back to the starting x, with every child shown again: a star level flies once more.
    void Rest();
    /// Hides what lies far beyond the helicopter when the pad comes.
    void ClearField();
    /// Starts the helicopter's loop spin.
    void FIndStarList();
    /// Finds the helicopter's parts. The level calls it for a pad that it has made.
    void cacheHelicopter();
    static Handle<engine::AudioSource> PlayAudioClipParent3D(const Handle<engine::AudioClip>& clip,
                                                             engine::Transform& parent, float volume);

    Handle<engine::Transform> Heli;
    Handle<HelicopterGame> Game;
    float movmentSpeed = 1.35f;
    TypeScenery Type = TypeScenery::House;
    std::vector<float> ActiveSpawnTimmer;
    int CurrentSpawnID = 0;
    Handle<engine::AudioClip> StarSound;
    Handle<engine::AudioClip> FailSound;
    Handle<engine::AudioClip> JumpSound;
    Handle<engine::SceneObject> InObject;  ///< The template item.
    std::vector<TypeHouse> HouseList;
    std::vector<Handle<engine::Sprite>> SpriteList;
    std::vector<Handle<engine::TextAsset>> AssetList;
    bool Inited = false;
    bool Spawned = false;
    bool DirectionDependentBunch = false;
    bool NoChild = false;  ///< The object itself is the obstacle.
    bool Up = false;
    bool Fladder = false;  ///< Crows: the colliders follow the wing beat.
    bool Thunder = false;  ///< Electric: lightning flashes.
    bool Pad = false;
    bool WaterObj = false;
    engine::Vector3 OrgPosition;
    std::vector<Handle<engine::AudioSource>> CurrentASource;
    float UpBunch = 1.2f;
    float DownBunch = -0.9f;
    Handle<engine::AudioSource> CurrentASourceNoCHild;
    std::vector<Handle<engine::SpriteAnimator>> Anim;
    std::vector<float> Animfloat;
    float ClearDistanceToGoal = 2;
    std::vector<Handle<engine::SpriteAnimation>> AnConList;
    Handle<MovmentScript> IconOb;
    float thunderTimmer = 1.2f;

protected:
    void onWake() override;

private:
    static constexpr float thunderInterval = 1.2f;
    static constexpr float wrapLeft = -5;
    static constexpr float wrapRight = 5;

    void onFirstFrame() override;
    void onFrame() override;

    void CheckInObject();
    void fadeFlashes(float delta);
    void followWings();
    void spawn();
    void spawnHouse(int index);
    void spawnStar();
    Handle<engine::Sprite> spriteFor(int index);
    void scroll();
    void flashLightning(float delta);
    void touchHouses();
    void touchHouse(engine::SceneObject& item, int index);
    void glideTo(engine::SceneObject& item);
    void finishPowerUp(int index, bool holdTaps);
    void touchStars();
    void checkLanding();
    void pushAsOne();
    void flash(int index);
    bool overlapsHeli(const engine::Collider& collider) const;
    bool heliStarting() const;
    TypeHouse kindOf(int index) const;

    Handle<HeliMovment> _heliMovement;
    Handle<engine::Collider> _heliCollider;
    Handle<engine::SpriteRenderer> _heliSprite;
    bool _started = false;
    std::vector<Handle<engine::Texture>> _decoded;
};

/// Lets a beach ball bob on the water.
class SinMovment : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SinMovment>& type);

    void Init(engine::Vector3 position);

    double BobSpeed = 6;
    double _bob = 0;
    float CurrentSin = 0;

private:
    void onFrame() override;
};

}  // namespace tovemark
