/*
 * Releases copies of its own object as items on the road and tests them against the car with a
 * plain box check. The spawner first makes a bare, parked copy of itself as a template, and
 * DOMovment clones that below its own transform. What is known of an item sits in parallel lists
 * under its index, so each release has to append to them together. Hits, frame animation and reset
 * all go through those lists. A Goal releases nothing and is tested at its own position.
 */
#include "games/arcade/topdown/obstacle_script.h"

#include <algorithm>

#include "app/components/app_utils.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "games/arcade/common/image_bytes.h"
#include "games/arcade/topdown/top_down_game.h"

namespace tovemark {

namespace {

constexpr engine::Vector3 templatePlace{0, -5000, 0};
constexpr float itemSide = 255, holeWidth = 511;

// Prefers the shared texture manager and decodes the asset itself only when there is none.
Handle<engine::Texture> textureOf(const Handle<engine::TextAsset>& asset) {
    if (!asset) return {};
    if (TextureResourceManager::instance) return TextureResourceManager::instance->findOrLoadTexture(asset);
    return appUtils::decodeTexture(asset);
}

Handle<engine::SpriteRenderer> rendererOf(const engine::SceneObject& object) {
    return object.getComponent<engine::SpriteRenderer>();
}

}  // namespace

void ObstacleScript::describe(engine::TypeBuilder<ObstacleScript>& type) {
    using self = ObstacleScript;
    type.field("TimmerList", &self::TimmerList)
        .field("CurrentType", &self::CurrentType)
        .field("BoxCollisionSize", &self::BoxCollisionSize)
        .field("SpriteList", &self::SpriteList)
        .field("SpriteList2", &self::SpriteList2)
        .field("SpriteList3", &self::SpriteList3)
        .field("SpriteList4", &self::SpriteList4)
        .field("SpriteAssetList", &self::SpriteAssetList)
        .field("SpriteAssetList2", &self::SpriteAssetList2)
        .field("SpriteAssetList3", &self::SpriteAssetList3)
        .field("SpriteAssetList4", &self::SpriteAssetList4)
        .field("ExplotionList", &self::ExplotionList)
        .field("AnimatedHit", &self::AnimatedHit)
        .field("AnimatedBomb", &self::AnimatedBomb)
        .field("AniTime", &self::AniTime)
        .field("Hole", &self::Hole)
        .field("TDGameScript", &self::TDGameScript)
        .field("Left", &self::Left);
}

void ObstacleScript::onFirstFrame() {
    // Comes first, so that the template copied in prepare already has the finished sprite lists to
    // draw from.
    makeSprites();
    OldAnTime = AniTime;
    if (CurrentType == ObEnumType::Goal) return;
    if (const auto loader = sceneObject().getComponent<Spriteloader>()) loader->Load();
    // Without release times no template is made here, and since prepare does its work only once, a
    // later DOMovment then releases nothing.
    prepare(!TimmerList.empty());
    // The spawner itself is not to be seen; DOMovment switches the renderer on for each copy.
    if (const auto renderer = sceneObject().getComponent<engine::Renderer>()) renderer->setEnabled(false);
}

void ObstacleScript::makeSprites() {
    const auto fill = [&](std::vector<Handle<engine::Sprite>>& sprites,
                          const std::vector<Handle<engine::TextAsset>>& assets, bool first) {
        // Only ever grows the list: sprites set beyond the assets stay, as does an entry whose
        // texture cannot be had.
        if (sprites.size() < assets.size()) sprites.resize(assets.size());
        for (std::size_t i = 0; i < assets.size(); ++i) {
            const auto texture = textureOf(assets[i]);
            if (!texture) continue;
            const float whole = static_cast<float>(texture->width() - 1),
                        high = static_cast<float>(texture->height() - 1);
            // Starts at pixel 1, which leaves out the first column and row. A texture 256 wide
            // gives 255, the same as itemSide.
            engine::Rect rect{1, 1, whole, high};
            // The fixed sizes hold for the first list alone: a hole uses the wide cut for all its
            // entries, other items the square one from the second entry on.
            if (first && Hole) {
                rect = {1, 1, holeWidth, itemSide};
            } else if (first && i > 0) {
                rect = {1, 1, itemSide, itemSide};
            }
            sprites[i] = engine::create<engine::Sprite>(texture, rect, engine::Vector2{0.5f, 0.5f}, pixelsPerUnit);
            // Only sprites created here are noted, so onDestroy leaves alone those that were put
            // into the lists from elsewhere.
            _made.push_back(sprites[i]);
        }
    };
    fill(SpriteList, SpriteAssetList, true);
    fill(SpriteList2, SpriteAssetList2, false);
    fill(SpriteList3, SpriteAssetList3, false);
    fill(SpriteList4, SpriteAssetList4, false);
}

void ObstacleScript::onDestroy() {
    for (const auto& sprite : std::exchange(_made, {})) engine::destroy(sprite);
}

void ObstacleScript::prepare(bool makeTemplate) {
    // Once only: a spawner that is asked to release before it starts must not scale its box again when it does.
    if (!start) return;
    start = false;
    const float scale = transform().localScale().x;
    // The x scale is applied to all three sides, so the object is expected to be scaled evenly. A
    // side of 100 at scale 0.5 becomes 50.
    BoxCollisionSize = {BoxCollisionSize.x * scale, BoxCollisionSize.y * scale, BoxCollisionSize.z * scale};
    // Hits are found by Check, which needs no collider.
    if (const auto collider = sceneObject().getComponent<engine::Collider>()) engine::destroy(collider);
    if (!makeTemplate) return;
    // Parked far below and next to the spawner, not under it, so that it is not counted among the
    // items.
    PrefOldObj = engine::instantiate(
        Handle<engine::SceneObject>(&sceneObject()),
        engine::Placement{
            .parent = transform().parent(), .position = templatePlace, .rotation = engine::Quaternion::identity()});
    PrefOldObj->setName(name() + " item");
    // At once: the copy is active, and its own start would copy it again.
    if (const auto copied = PrefOldObj->getComponent<ObstacleScript>()) engine::destroyNow(copied);
    if (const auto copied = PrefOldObj->getComponent<engine::Collider>()) engine::destroyNow(copied);
    if (const auto loader = PrefOldObj->getComponent<Spriteloader>()) engine::destroyNow(loader);
}

int ObstacleScript::drawVariant() const {
    // Only bombs come in variants; -1 tells the callers to leave the picture as it is.
    if (CurrentType != ObEnumType::Bomb || SpriteList.empty()) return -1;
    return engine::Random::range(0, static_cast<int>(SpriteList.size()));
}

void ObstacleScript::show(int index, const Handle<engine::Sprite>& sprite) {
    // An empty sprite keeps the present picture. The animations rely on this when there is no next
    // frame.
    if (!sprite) return;
    if (const auto renderer = rendererOf(item(index))) renderer->setSprite(sprite);
}

void ObstacleScript::DOMovment() {
    if (CurrentType == ObEnumType::Goal) return;
    // A release can be asked for before the first frame has run, so the template is made here if
    // need be.
    if (start) prepare(true);
    if (!PrefOldObj) return;
    const engine::Vector3 here = transform().position();
    const auto copy = engine::instantiate(
        PrefOldObj,
        engine::Placement{.parent = &transform(), .position = engine::Vector3{here.x, releaseHeight, here.z}});
    copy->setActive(true);
    if (const auto renderer = rendererOf(*copy)) renderer->setEnabled(true);
    // The place relative to the spawner, to which ResetChildren returns the item after it has
    // drifted.
    ChildrenStartLocalPosList.push_back(copy->transform().localPosition());
    const int variant = drawVariant();
    // The new copy is the last child, so its index matches the entries appended to the lists here.
    const int index = itemCount() - 1;
    if (variant >= 0) show(index, SpriteList[variant]);
    if (CurrentType == ObEnumType::Point && AddSuperStar && TDGameScript) AddSuperStartoChild(TDGameScript->SuperStar);
    ActivecolliderList.push_back(true);
    // This list is filled only for spawners with AnimatedHit, which is why its users check its
    // size separately.
    if (AnimatedHit) ActiveAnimated.push_back(false);
    AnimList.push_back(OldAnTime);
    // Items without a variant, and those with variant 0, store 0; onFrame takes that as a sign not
    // to let them drift.
    ActiveIntAnimated.push_back(std::max(variant, 0));
}

void ObstacleScript::AddSuperStartoChild(const Handle<engine::Sprite>& sprite) {
    if (SuperStarID >= 0 && SuperStarID < itemCount()) show(SuperStarID, sprite);
    AddSuperStar = false;
    ActiveSuperStar = true;
}

// BoxCollisionSize reaches to both sides of the centre, so it works as a half size. With x at 50,
// an item 49 away is inside and one exactly 50 away is not. Depth is ignored.
bool ObstacleScript::Check(engine::Vector3 position, engine::Vector3 car) const {
    const engine::Vector3 d = position - car;
    return -BoxCollisionSize.x < d.x && d.x < BoxCollisionSize.x && -BoxCollisionSize.y < d.y &&
           d.y < BoxCollisionSize.y;
}

bool ObstacleScript::CheckCollision(engine::Vector3 car) {
    if (CurrentType == ObEnumType::Goal) return Check(transform().position(), car);
    for (int i = 0; i < std::min(itemCount(), static_cast<int>(ActivecolliderList.size())); ++i) {
        // An item that was hit or passed stays out of the test until ResetChildren, so it counts
        // only once.
        if (!ActivecolliderList[i]) continue;
        const engine::Vector3 place = item(i).transform().position();
        if (Check(place, car)) {
            hit(i);
            return true;
        }
        // Tested after the box, so an item level with the car can still be hit slightly from
        // above. Once it is lower and clear of the box, changing lanes into it has no effect.
        if (place.y < car.y) ActivecolliderList[i] = false;  // It has passed the car.
    }
    return false;
}

void ObstacleScript::hit(int index) {
    if (CurrentType == ObEnumType::Bomb) {
        if (AnimatedBomb) {
            // The spawner keeps the state of a single explosion. If another item is still
            // exploding, it is hidden at once, as nothing would finish its animation.
            if (AnimatedExplotion && ChildExplotionId != index && ChildExplotionId < itemCount()) {
                item(ChildExplotionId).setActive(false);
            }
            ChildExplotionId = index;
            AnimatedExplotion = true;
            explotionTimmer = frameSeconds;
            ExplotionId = 0;
        }
    } else if (CurrentType != ObEnumType::RealOb) {
        item(index).setActive(false);
    }
    ActivecolliderList[index] = false;
    if (AnimatedHit && index < std::ssize(ActiveAnimated)) ActiveAnimated[index] = true;
}

// Goes by position alone and does not read ActivecolliderList, so it still answers after
// CheckCollision has hidden the star in the same frame. The first item found at the car decides,
// and the star is reported once.
bool ObstacleScript::CheckSuperStar(engine::Vector3 car) {
    if (!ActiveSuperStar) return false;
    for (int i = 0; i < itemCount(); ++i) {
        if (!Check(item(i).transform().position(), car)) continue;
        if (i != SuperStarID) return false;
        ActiveSuperStar = false;
        return true;
    }
    return false;
}

void ObstacleScript::DisableChildren() {
    for (int i = 0; i < itemCount(); ++i) {
        // Items still higher up are kept and go on as before; only those already below the limit
        // are taken away.
        if (item(i).transform().position().y >= clearBelow) continue;
        if (i < std::ssize(ActivecolliderList)) ActivecolliderList[i] = false;
        item(i).setActive(false);
    }
}

void ObstacleScript::ResetChildren() {
    for (int i = 0; i < itemCount(); ++i) {
        const bool tracked = i < std::ssize(ActivecolliderList);
        // These are never hidden by a hit, so they only need their test switched on again and keep
        // place and picture.
        if (CurrentType == ObEnumType::RealOb || CurrentType == ObEnumType::Goal) {
            if (tracked) ActivecolliderList[i] = true;
            continue;
        }
        engine::SceneObject& thing = item(i);
        thing.setActive(true);
        if (i < std::ssize(ChildrenStartLocalPosList)) thing.transform().setLocalPosition(ChildrenStartLocalPosList[i]);
        if (tracked) ActivecolliderList[i] = true;
        if (AnimatedHit && i < std::ssize(ActiveAnimated)) {
            ActiveAnimated[i] = false;
            AnimList[i] = OldAnTime;
        }
        const int variant = drawVariant();
        if (variant >= 0) show(i, SpriteList[variant]);
        if (CurrentType == ObEnumType::Point) {
            // Puts the plain picture back on the item that had been given the super star's.
            if (const auto own = sceneObject().getComponent<engine::SpriteRenderer>()) show(i, own->sprite());
        }
        if (i < std::ssize(ActiveIntAnimated)) ActiveIntAnimated[i] = std::max(variant, 0);
    }
    AddSuperStar = false;
    ActiveSuperStar = false;
}

void ObstacleScript::onFrame() {
    const float delta = engine::Time::delta();
    if (AnimatedHit) {
        for (int i = 0; i < std::min(itemCount(), static_cast<int>(ActiveAnimated.size())); ++i) {
            // Only a hit item with a variant other than 0 drifts off, upwards and to the side
            // chosen by Left.
            if (!ActiveAnimated[i] || i >= std::ssize(ActiveIntAnimated) || ActiveIntAnimated[i] == 0) continue;
            engine::Transform& thing = item(i).transform();
            thing.setLocalPosition(
                thing.localPosition() +
                engine::Vector3{(Left ? driftSideways : -driftSideways) * delta, driftUp * delta, 0});
        }
    }
    // While one bomb explodes, the other items of this spawner hold their present frame.
    if (AnimatedBomb) AnimatedExplotion ? explode(delta) : cycleFrames(delta);
    if (AnimatedHit) animateHits(delta);
}

void ObstacleScript::explode(float delta) {
    explotionTimmer -= delta;
    if (explotionTimmer >= 0) return;
    explotionTimmer = frameSeconds;
    // The item may have gone since the hit, in which case the explosion is simply dropped.
    if (ChildExplotionId >= itemCount()) {
        AnimatedExplotion = false;
        return;
    }
    // With four pictures, entries 1, 2 and 3 appear after one, two and three intervals, and the
    // fourth interval hides the item.
    if (ExplotionId < std::ssize(ExplotionList) - 1) {
        ++ExplotionId;
        show(ChildExplotionId, ExplotionList[ExplotionId]);
        return;
    }
    item(ChildExplotionId).setActive(false);
    ExplotionId = 0;
    AnimatedExplotion = false;
}

namespace {

/// The next frame of a picture that shows one of the frame lists, or none.
Handle<engine::Sprite> nextFrame(const Handle<engine::Sprite>& shown,
                                 const std::array<const std::vector<Handle<engine::Sprite>>*, 4>& lists, bool wraps) {
    // The lists are the steps of the animation, and an index is one variant across them. A picture
    // found at index 1 of the second list is followed by index 1 of the third, so no frame counter
    // is needed for an item.
    for (std::size_t list = 0; list < lists.size(); ++list) {
        const auto found = std::ranges::find(*lists[list], shown);
        if (found == lists[list]->end()) continue;
        const auto index = static_cast<std::size_t>(found - lists[list]->begin());
        // Without wrapping, the last list is the end, and the empty result leaves its picture
        // standing.
        if (list + 1 == lists.size() && !wraps) return {};
        const auto& next = *lists[(list + 1) % lists.size()];
        // A following list that is empty or too short for this variant also stops the animation at
        // the present picture.
        return index < next.size() ? next[index] : Handle<engine::Sprite>{};
    }
    return {};
}

}  // namespace

void ObstacleScript::cycleFrames(float delta) {
    const std::array<const std::vector<Handle<engine::Sprite>>*, 4> lists{&SpriteList, &SpriteList2, &SpriteList3,
                                                                          &SpriteList4};
    for (int i = 0; i < std::min(itemCount(), static_cast<int>(ActivecolliderList.size())); ++i) {
        AnimList[i] -= delta;
        if (AnimList[i] >= 0) continue;
        // Starts the full interval again, so even a very long frame moves the picture on by one
        // step only.
        AnimList[i] = OldAnTime;
        if (const auto renderer = rendererOf(item(i))) show(i, nextFrame(renderer->sprite(), lists, true));
    }
}

void ObstacleScript::animateHits(float delta) {
    const std::array<const std::vector<Handle<engine::Sprite>>*, 4> lists{&SpriteList, &SpriteList2, &SpriteList3,
                                                                          &SpriteList4};
    for (int i = 0; i < std::min(itemCount(), static_cast<int>(ActiveAnimated.size())); ++i) {
        if (!ActiveAnimated[i]) continue;
        AnimList[i] -= delta;
        if (AnimList[i] >= 0) continue;
        AnimList[i] = OldAnTime;
        // A hit plays through the four lists once and then rests on the last picture, where
        // cycleFrames starts over.
        if (const auto renderer = rendererOf(item(i))) show(i, nextFrame(renderer->sprite(), lists, false));
    }
}

}  // namespace tovemark
