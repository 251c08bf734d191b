#pragma once

#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"

namespace tovemark {

using engine::Handle;
class TopDownGame;

/// One spawner of a chase: an invisible object of one kind of item with its spawn times. Each item it releases is a
/// copy of its own look, which rides down the road as its child; it keeps a state for each, answers the level's box
/// tests against the car, animates its items and shows them again when the level starts over.
class ObstacleScript : public engine::Component {
public:
    enum class ObEnumType { Jump, RealOb, Point, SpeedBoost, Goal, Life, Bomb, BombDetonator, BigPoint };

    static constexpr float releaseHeight = 500;  ///< World height of a new item.
    static constexpr float clearBelow = 370;     ///< Bombs below this world height are cleared by a detonator.
    static constexpr float pixelsPerUnit = 120;
    static constexpr float frameSeconds = 0.02f;  ///< Of an explosion.

    static void describe(engine::TypeBuilder<ObstacleScript>& type);

    /// Releases the next item.
    void DOMovment();
    /// Whether an item is hit by the car at that place; the hit item is taken.
    bool CheckCollision(engine::Vector3 car);
    /// Whether the item that the car has just hit carries the super star.
    bool CheckSuperStar(engine::Vector3 car);
    /// Hides the items below `clearBelow`, which can no longer be hit.
    void DisableChildren();
    /// Shows the released items again, at their places: the level starts over.
    void ResetChildren();
    /// Whether that place lies inside the hit box around the car.
    bool Check(engine::Vector3 position, engine::Vector3 car) const;

    std::vector<float> TimmerList;
    int ID = 0;
    ObEnumType CurrentType = ObEnumType::RealOb;
    bool start = true;  ///< Not yet prepared.
    Handle<engine::SceneObject> PrefOldObj;
    engine::Vector3 BoxCollisionSize{1, 1, 0};
    std::vector<bool> ActivecolliderList;
    std::vector<bool> ActiveAnimated;
    std::vector<int> ActiveIntAnimated;
    std::vector<Handle<engine::Sprite>> SpriteList, SpriteList2, SpriteList3, SpriteList4;
    std::vector<Handle<engine::TextAsset>> SpriteAssetList, SpriteAssetList2, SpriteAssetList3, SpriteAssetList4;
    std::vector<Handle<engine::Sprite>> ExplotionList;
    bool AnimatedHit = false;
    bool AnimatedBomb = false;
    float AniTime = 0.15f;
    float OldAnTime = 0.15f;
    bool Hole = false;
    bool AnimatedExplotion = false;
    std::vector<float> AnimList;
    std::vector<engine::Vector3> ChildrenStartLocalPosList;
    float explotionTimmer = frameSeconds;
    int ExplotionId = 0;
    int ChildExplotionId = 0;
    bool AddSuperStar = false;
    bool ActiveSuperStar = false;
    int SuperStarID = 0;
    Handle<TopDownGame> TDGameScript;
    bool Left = true;

private:
    static constexpr float driftSideways = 20;
    static constexpr float driftUp = 2.5f;

    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;

    /// Scales the box, drops the collider and makes the item template, once.
    void prepare(bool makeTemplate);
    void makeSprites();
    void AddSuperStartoChild(const Handle<engine::Sprite>& sprite);
    void hit(int index);
    void explode(float delta);
    void cycleFrames(float delta);
    void animateHits(float delta);
    int drawVariant() const;
    void show(int index, const Handle<engine::Sprite>& sprite);
    int itemCount() const { return transform().childCount(); }
    engine::SceneObject& item(int index) const { return transform().child(index).sceneObject(); }

    bool _prepared = false;
    std::vector<Handle<engine::Sprite>> _made;
};

}  // namespace tovemark
