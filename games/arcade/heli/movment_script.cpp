/*
 * Moves the scenery and items of the helicopter game from right to left and applies what happens
 * on contact. CheckInObject turns a spawner into an empty parent with a hidden template; then,
 * frame by frame, spawn copies the template when the level clock passes the next listed time,
 * scroll shifts the parent with its children, and the touch methods compare bounds and write the
 * outcome into HelicopterGame and HeliMovment. An object with NoChild leaves this path and acts
 * through pushAsOne. The index of a house item among the children is also its index in HouseList
 * and Anim, so children must keep their spawn order.
 */
#include "games/arcade/heli/movment_script.h"

#include <cmath>

#include "app/components/app_utils.h"
#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/scene/transform.h"
#include "games/arcade/heli/heli_movment.h"
#include "games/arcade/heli/helicopter_game.h"
#include "quern/core/rtime.h"

namespace tovemark {

namespace {

constexpr std::string_view beachBall = "FlyGame/beachball_01";
constexpr float itemScale = 1.5f;
// Multiplied by movmentSpeed in scroll: at the default 1.35 a star turns 337.5 degrees a second.
constexpr float spinDegrees = 250;
constexpr float pixelsPerUnit = 60;
constexpr float powerUpLift = 0.5f;
constexpr float iconStep = 0.3f;
// Limits for crow x minus helicopter x, both exclusive: a crow 650 ahead is heard, one 700 ahead
// is not.
constexpr float cawFrom = -400, cawTo = 700;
// With ClearDistanceToGoal at 2, ClearField hides children more than 2 * 400 + 25 = 825 ahead, and
// the object itself beyond 808.
constexpr float clearMargin = 25, clearSelfMargin = 8, clearUnit = 400;
// Measured from the obstacle: the helicopter's x must lie between x - 500 and x + 640 before
// bounds are compared.
constexpr float pushWindowBehind = 500, pushWindowAhead = 640;
constexpr float childWindowBehind = 300, childWindowAhead = 440;
constexpr engine::Vector2 cloudHeights{1.3f, 2};

/// The wing beat of a crow: the frame that shows, and where its body is then.
struct wingBeat {
    // Compared with the end of the sprite's name, so a prefix on that name does no harm.
    std::string_view frame;
    float centreY;
};
// The order matters: followWings takes the first entry as the point where the caw is rearmed and
// the second as the point where it sounds.
constexpr wingBeat wingBeats[] = {
    {"crow_sprites_01", -1}, {"crow_sprites_02", -0.5f}, {"crow_sprites_03", 1}, {"crow_sprites_04", 1.75f}};

template <class T>
Handle<T> on(const engine::Transform& transform) {
    return transform.sceneObject().getComponent<T>();
}

bool isIcon(MovmentScript::TypeHouse kind) {
    using enum MovmentScript::TypeHouse;
    return kind == IconInvi || kind == IconLife || kind == IconLoop;
}

}  // namespace

// Only the set-up values are registered. Running state such as Inited, CurrentSpawnID and Anim
// starts from the defaults in the class.
void MovmentScript::describe(engine::TypeBuilder<MovmentScript>& type) {
    type.base<quern::componentExtended>()
        .order(1)  // After the level, whose clock and frame time it reads.
        .field("Heli", &MovmentScript::Heli)
        .field("Game", &MovmentScript::Game)
        .field("movmentSpeed", &MovmentScript::movmentSpeed)
        .field("Type", &MovmentScript::Type)
        .field("ActiveSpawnTimmer", &MovmentScript::ActiveSpawnTimmer)
        .field("StarSound", &MovmentScript::StarSound)
        .field("FailSound", &MovmentScript::FailSound)
        .field("JumpSound", &MovmentScript::JumpSound)
        .field("InObject", &MovmentScript::InObject)
        .field("HouseList", &MovmentScript::HouseList)
        .field("SpriteList", &MovmentScript::SpriteList)
        .field("AssetList", &MovmentScript::AssetList)
        .field("DirectionDependentBunch", &MovmentScript::DirectionDependentBunch)
        .field("NoChild", &MovmentScript::NoChild)
        .field("Up", &MovmentScript::Up)
        .field("Fladder", &MovmentScript::Fladder)
        .field("Thunder", &MovmentScript::Thunder)
        .field("Pad", &MovmentScript::Pad)
        .field("WaterObj", &MovmentScript::WaterObj)
        .field("UpBunch", &MovmentScript::UpBunch)
        .field("DownBunch", &MovmentScript::DownBunch)
        .field("ClearDistanceToGoal", &MovmentScript::ClearDistanceToGoal)
        .field("AnConList", &MovmentScript::AnConList)
        .field("IconOb", &MovmentScript::IconOb);
}

void MovmentScript::onWake() {
    componentExtended::onWake();
    cacheHelicopter();
}

// Leaves the cached handles alone while Heli is unset. onFrame skips the contact tests as long as
// _heliCollider is empty, so an object without a helicopter still spawns and scrolls.
void MovmentScript::cacheHelicopter() {
    if (!Heli) return;
    _heliMovement = Heli->sceneObject().getComponent<HeliMovment>();
    _heliCollider = Heli->sceneObject().getComponent<engine::Collider>();
    _heliSprite = Heli->sceneObject().getComponentInChildren<engine::SpriteRenderer>(true);
}

// Rest later returns to the x stored here, so it has to be taken before scroll has moved the
// object.
void MovmentScript::onFirstFrame() {
    CheckInObject();
    OrgPosition = transform().position();
}

void MovmentScript::Init() {
    Inited = true;
    CheckInObject();
}

// Reached from both Init and onFirstFrame; _started lets whichever comes first do the work once.
// The object copies itself as the template and then gives up its own collider, sprite and
// animator, so that only the spawned copies are seen and touched. Pads, clouds, NoChild objects
// and those with a ready InObject keep their own parts.
void MovmentScript::CheckInObject() {
    if (_started) return;
    _started = true;
    if (InObject || NoChild || Pad || Type == TypeScenery::cloud) return;
    InObject = engine::instantiate(
        Handle<engine::SceneObject>(&sceneObject()),
        engine::Placement{.position = engine::Vector3{-500, 0, 0}, .rotation = engine::Quaternion::identity()});
    // The ball goes on the template, so later copies have it already; spawnHouse therefore leaves
    // the sprite of a WaterObj alone.
    if (WaterObj) {
        const auto renderer = InObject->getComponent<engine::SpriteRenderer>();
        const auto ball = engine::Resources::load<engine::Sprite>(beachBall);
        if (renderer && ball) {
            renderer->setSprite(ball);
        } else {
            engine::logWarning("VARFÖR??????");
        }
    }
    InObject->setActive(false);
    if (const auto own = sceneObject().getComponent<engine::Collider>()) engine::destroy(own);
    if (const auto own = sceneObject().getComponent<engine::SpriteRenderer>()) engine::destroy(own);
    if (const auto own = sceneObject().getComponent<engine::SpriteAnimator>()) engine::destroy(own);
    // The template was copied from this object, script included. Left in place, the script would
    // make each spawned item run as a spawner of its own.
    if (const auto copied = InObject->getComponent<MovmentScript>()) engine::destroy(copied);
    // The template has its own copy of this child. If it stayed here it would hold index 0 and
    // shift the items against HouseList.
    if (transform().childCount() > 0) engine::destroy(&transform().child(0).sceneObject());
    // A sibling and not a child, so the template neither scrolls along nor counts as an item in
    // the loops over the children.
    InObject->transform().setParent(transform().parent());
}

Handle<engine::AudioSource> MovmentScript::PlayAudioClipParent3D(const Handle<engine::AudioClip>& clip,
                                                                 engine::Transform& parent, float volume) {
    return HeliMovment::PlayAudioClipParent3D(clip, parent, volume, false);
}

// False without a cached HeliMovment, so a missing helicopter does not hold the scenery still.
bool MovmentScript::heliStarting() const {
    return _heliMovement && _heliMovement->StartBool;
}

// Falls back to RingBack for an index outside the list, the kind that spawnHouse makes without an
// active collider and touchHouse ignores.
MovmentScript::TypeHouse MovmentScript::kindOf(int index) const {
    if (index < 0 || index >= std::ssize(HouseList)) {
        engine::logError(sceneObject().path() + " has no kind for its item " + std::to_string(index) + ".");
        return TypeHouse::RingBack;
    }
    return HouseList[index];
}

// Flashes and wing beats go on while the helicopter is still starting; movement and contact wait.
// Contact comes after spawn and scroll, so it is tested against the positions of this frame.
void MovmentScript::onFrame() {
    const float delta = quern::rtime::delta;
    fadeFlashes(delta);
    if (Fladder) followWings();
    if (heliStarting() || !Game) return;
    // Comes before the Inited test: an obstacle of this sort moves and pushes without Init having
    // been called.
    if (NoChild) return pushAsOne();
    if (!Inited) return;
    spawn();
    scroll();
    if (Type == TypeScenery::cloud || Type == TypeScenery::GroundStuf) {
        engine::Vector3 place = transform().localPosition();
        // Local units: an object at -5.02 is put at exactly 5, and a cloud gets a fresh height
        // between 1.3 and 2 so that its rounds differ.
        if (place.x < wrapLeft) {
            place.x = wrapRight;
            if (Type == TypeScenery::cloud) place.y = engine::Random::range(cloudHeights.x, cloudHeights.y);
            transform().setLocalPosition(place);
        }
    }
    if (Thunder) flashLightning(delta);
    if (!Heli || !_heliCollider) return;
    if (Type == TypeScenery::House) touchHouses();
    if (Type == TypeScenery::Star) touchStars();
    if (Pad) checkLanding();
}

// Counts down the time left for each flash and switches animator and renderer off when it runs
// out. Zero or less means that no flash is running, and such entries are skipped.
void MovmentScript::fadeFlashes(float delta) {
    for (std::size_t i = 0; i < Animfloat.size(); ++i) {
        if (Animfloat[i] <= 0) continue;
        Animfloat[i] -= delta;
        if (Animfloat[i] > 0 || i >= Anim.size() || !Anim[i]) continue;
        Animfloat[i] = 0;
        Anim[i]->setEnabled(false);
        if (const auto renderer = Anim[i]->sceneObject().getComponent<engine::SpriteRenderer>()) {
            renderer->setEnabled(false);
        }
    }
}

// Reads the frame that each crow shows and moves its box to match, so the hit area follows the
// drawn body. A filled slot in CurrentASource means that this beat has had its caw; the first
// frame empties the slot, which gives at most one caw for each beat.
void MovmentScript::followWings() {
    // Only ever grows, so the slots of earlier crows keep their sources when a new one joins.
    if (std::ssize(CurrentASource) < transform().childCount()) CurrentASource.resize(transform().childCount());
    for (int i = 0; i < transform().childCount(); ++i) {
        const engine::Transform& crow = transform().child(i);
        const auto renderer = on<engine::SpriteRenderer>(crow);
        if (!renderer || !renderer->sprite()) continue;
        const std::string& frame = renderer->sprite()->name();
        const auto beat = std::ranges::find_if(wingBeats, [&](const wingBeat& b) { return frame.ends_with(b.frame); });
        if (beat == std::end(wingBeats)) continue;
        if (const auto box = crow.sceneObject().getComponent<engine::BoxCollider>())
            box->setCenter({0, beat->centreY, 0});
        if (beat == std::begin(wingBeats)) {
            CurrentASource[i] = nullptr;
        } else if (beat == std::begin(wingBeats) + 1 && !CurrentASource[i] && Heli && JumpSound &&
                   engine::Camera::main()) {
            const float ahead = crow.position().x - Heli->position().x;
            if (ahead > cawFrom && ahead < cawTo) {
                CurrentASource[i] = PlayAudioClipParent3D(JumpSound, engine::Camera::main()->transform(), 1);
            }
        }
    }
}

// Handles at most one entry a frame and looks only at the next one, so the times must be in
// ascending order: in a list of 5, 3 the second item waits until the clock has passed 5. After the
// last entry nothing more happens.
void MovmentScript::spawn() {
    if (CurrentSpawnID < 0 || CurrentSpawnID >= std::ssize(ActiveSpawnTimmer)) return;
    if (ActiveSpawnTimmer[CurrentSpawnID] >= Game->GameTimmer) return;
    // Once the pad is called for, due entries are still counted off but place nothing.
    if (!Game->SpawnPad) {
        if (Type == TypeScenery::House) {
            spawnHouse(CurrentSpawnID);
        } else if (Type == TypeScenery::Star) {
            spawnStar();
        } else {
            // Other types make no copy; the object itself jumps back to the right edge, keeping
            // its height and depth.
            const engine::Vector3 place = transform().localPosition();
            transform().setLocalPosition({wrapRight, place.y, place.z});
        }
    }
    ++CurrentSpawnID;
}

// Makes one item from the template and fits it out for its kind. It is added as the last child,
// which is what lets touchHouses use the child index to find the kind again.
void MovmentScript::spawnHouse(int index) {
    if (!InObject) return;
    const auto item = engine::instantiate(InObject);
    item->setActive(true);
    item->transform().setParent(&transform());
    const TypeHouse kind = kindOf(index);
    if (WaterObj) {
        const auto bob = item->addComponent<SinMovment>();
        bob->Init(item->transform().localPosition());
    }
    if (!Fladder) item->transform().setLocalRotation(engine::Quaternion::identity());
    item->transform().setLocalScale({itemScale, itemScale, itemScale});
    const engine::Vector3 here = transform().position();
    // Set in world space, because the parent has already scrolled left by the time later items
    // appear; a local x would place them ever further left.
    item->transform().setPosition({spawnX, here.y, here.z});
    if (Thunder) {
        // An entry is added even when no animator is found, so that Anim and Animfloat stay in
        // step with the children and flash(index) reaches the right item.
        Anim.push_back(item->transform().childCount() > 0 ? on<engine::SpriteAnimator>(item->transform().child(0))
                                                          : Handle<engine::SpriteAnimator>{});
        Animfloat.push_back(0);
    }
    if (isIcon(kind)) {
        item->transform().setLocalScale({2, 2, 1});
        const auto animator = item->addComponent<engine::SpriteAnimator>();
        // Relies on the icon kinds standing together at the end of TypeHouse: IconLoop is 10 and
        // IconInvi 8, so it takes entry 2 of AnConList. A kind inserted between them would shift
        // the animations.
        const std::size_t which = static_cast<std::size_t>(kind) - static_cast<std::size_t>(TypeHouse::IconInvi);
        if (which < AnConList.size()) {
            animator->setAnimation(AnConList[which]);
        } else {
            engine::logError(sceneObject().path() + " has no animation for its icons.");
        }
    }
    const auto renderer = item->getComponent<engine::SpriteRenderer>();
    if (!WaterObj && renderer) {
        if (const auto sprite = spriteFor(index)) renderer->setSprite(sprite);
    }
    const auto collider = item->getComponent<engine::Collider>();
    // SLoopInvis is neither seen nor touched, while RingBack stays visible and only loses its
    // collider.
    if (kind == TypeHouse::SLoopInvis) {
        if (renderer) renderer->setEnabled(false);
        if (collider) collider->setEnabled(false);
    } else if (kind == TypeHouse::RingBack && collider) {
        collider->setEnabled(false);
    }
}

// An empty result tells spawnHouse to keep the template's sprite. An index past the end of
// SpriteList gives its first sprite; within the list, an entry in AssetList wins over the ready
// sprite. With SpriteList empty, AssetList is not consulted at all.
Handle<engine::Sprite> MovmentScript::spriteFor(int index) {
    if (SpriteList.empty()) return {};
    if (index >= std::ssize(SpriteList)) return SpriteList[0];
    if (index < std::ssize(AssetList) && AssetList[index]) {
        const auto texture = appUtils::decodeTexture(AssetList[index]);
        if (!texture) {
            engine::logError("Skit faila assetsloaden");
            // Stands in for an image that could not be decoded, so that the item does not go on
            // showing the template's picture.
            return engine::create<engine::Sprite>(engine::create<engine::Texture>(2, 2), engine::Rect{},
                                                  engine::Vector2{0, 0.5f}, pixelsPerUnit);
        }
        // Holds a handle to the texture for as long as this script lives.
        _decoded.push_back(texture);
        const engine::Rect rect{1, 1, static_cast<float>(texture->width() - 1),
                                static_cast<float>(texture->height() - 1)};
        return engine::create<engine::Sprite>(texture, rect, engine::Vector2{0, 0.5f}, pixelsPerUnit);
    }
    return SpriteList[index];
}

void MovmentScript::spawnStar() {
    if (!InObject) return;
    transform().setLocalRotation(engine::Quaternion::identity());
    // Lets scroll begin to turn the children.
    Spawned = true;
    const auto star = engine::instantiate(InObject);
    star->setActive(true);
    star->transform().setParent(&transform());
    star->transform().setLocalScale({1, 1, 1});
    const engine::Vector3 here = transform().position();
    star->transform().setPosition({spawnX, here.y, here.z});
}

// Nothing moves while the level clock stands at zero. A pad stops once it has reached the
// helicopter's x and reports LevelClear instead. Otherwise only the parent moves and the children
// ride along: speed 1.35, Delta 0.02 and GameSpeed 1 give a step of 0.027 local units.
void MovmentScript::scroll() {
    if (Game->GameTimmer == 0) return;
    if (Pad) {
        if (Heli && Heli->position().x >= transform().position().x) {
            Game->LevelClear = true;
            return;
        }
    }
    engine::Vector3 place = transform().localPosition();
    place.x -= movmentSpeed * Game->Delta * Game->GameSpeed;
    transform().setLocalPosition(place);
    if (Type == TypeScenery::Star && Spawned) {
        // Uses the plain frame time and not Game->Delta, so GameSpeed does not change the spin.
        const float turn = movmentSpeed * quern::rtime::delta * spinDegrees;
        for (const auto& child : transform().children()) child->rotate({0, turn, 0});
    }
}

// Lights the whole row together. With an interval of 1.2 seconds and flashes of 0.3, the items are
// dark for about 0.9 seconds in between.
void MovmentScript::flashLightning(float delta) {
    thunderTimmer -= delta;
    if (thunderTimmer >= 0) return;
    thunderTimmer = thunderInterval;
    for (int i = 0; i < std::ssize(Anim); ++i) flash(i);
}

// Also called by touchHouse for the item just hit. Setting the time anew gives a flash that is
// already running its full 0.3 seconds again.
void MovmentScript::flash(int index) {
    if (index < 0 || index >= std::ssize(Anim) || !Anim[index]) return;
    Anim[index]->setEnabled(true);
    if (const auto renderer = Anim[index]->sceneObject().getComponent<engine::SpriteRenderer>()) {
        renderer->setEnabled(true);
    }
    if (index < std::ssize(Animfloat)) Animfloat[index] = flashSeconds;
}

// Needs _heliCollider to be set; onFrame and pushAsOne check that before they get here. It
// compares bounding boxes, not exact shapes.
bool MovmentScript::overlapsHeli(const engine::Collider& collider) const {
    return _heliCollider->bounds().intersects(collider.bounds());
}

void MovmentScript::touchHouses() {
    const float heliX = Heli->position().x;
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::SceneObject& item = transform().child(i).sceneObject();
        const auto collider = item.getComponent<engine::Collider>();
        if (!collider || !collider->enabled()) continue;
        // A cheap test on x alone spares the bounds test for items 145 or more away.
        if (std::abs(item.transform().position().x - heliX) >= contactReach) continue;
        if (!overlapsHeli(*collider)) continue;
        // Switched off before the effect is applied, so an item acts once and not on each frame of
        // overlap. Rest switches it on again.
        collider->setEnabled(false);
        touchHouse(item, i);
    }
}

void MovmentScript::touchHouse(engine::SceneObject& item, int index) {
    HeliMovment& heli = *_heliMovement;
    engine::Transform& ears = engine::Camera::main()->transform();
    const auto play = [&](const Handle<engine::AudioClip>& clip) {
        if (clip) PlayAudioClipParent3D(clip, ears, 1);
    };
    const float scale = heli.ScaleValue;
    switch (kindOf(index)) {
        case TypeHouse::Star:
            ++Game->Score;
            Game->updateProgPos();
            Game->AddEffects = true;
            play(StarSound);
            break;
        case TypeHouse::IconInvi:
        case TypeHouse::IconLife:
        case TypeHouse::IconLoop: item.setActive(false); break;
        case TypeHouse::SLife:
            // Life stops at 5: from 4 it goes to 5, while at 5 the item still plays its sounds and
            // starts the glide.
            if (Game->Life <= 4) {
                ++Game->Life;
                Game->updateLife();
                heli.StartBlink = true;
            }
            play(heli.PowerUpSound);
            glideTo(item);
            play(StarSound);
            finishPowerUp(index, true);
            break;
        case TypeHouse::SInvi:
            if (heli.Aura) heli.Aura->setActive(true);
            // Invincibility shares the timer that protects after a hit; the Damage case does
            // nothing while it is above zero. A hit sets 0.7 seconds, this item 5.9.
            heli.DamagedTimmer = invincibleSeconds;
            play(heli.StarSound);
            play(heli.PowerUpSound);
            glideTo(item);
            finishPowerUp(index, true);
            break;
        case TypeHouse::SLoop:
            play(heli.PowerUpSound);
            FIndStarList();
            glideTo(item);
            finishPowerUp(index, false);
            break;
        case TypeHouse::Damage:
            // The collider is already off by now, so an item met under protection cannot hurt
            // later in the same pass either.
            if (heli.DamagedTimmer > 0) break;
            if (Thunder) flash(index);
            heli.DamagedSprite(Thunder);
            heli.DamagedTimmer = protectionSeconds;
            if (const auto body = heli.body()) {
                if (Thunder) {
                    body->setSprite(heli.DamageSpriteElectricuted);
                } else {
                    body->setSprite(heli.DamageSprite);
                    body->setColor({1, 0, 0, 1});
                }
            }
            --Game->Life;
            Game->updateLife();
            play(FailSound);
            break;
        case TypeHouse::Bunch: {
            // Undoes the switch-off in touchHouses, because a bunch has to push on each frame of
            // contact.
            item.getComponent<engine::Collider>()->setEnabled(true);
            // Cleared first so that the push is the same whatever the speed was. An item above the
            // helicopter drives it down with the negative DownBunch, one level with it or below
            // drives it up.
            heli.DragforceDown = 0;
            if (item.transform().position().y > Heli->position().y) {
                heli.DragforceDown += DownBunch * HeliMovment::tapLift * scale;
                heli.DonTJump = true;
            } else {
                heli.DragforceDown += UpBunch * HeliMovment::tapLift * scale;
            }
            break;
        }
        case TypeHouse::SLoopInvis:
        case TypeHouse::RingBack: break;
    }
}

void MovmentScript::glideTo(engine::SceneObject& item) {
    HeliMovment& heli = *_heliMovement;
    // Lines up the drawn body with the item and not the root: with the root at 100 and the sprite
    // at 90 the offset is 10, so an item at 150 gives a target of 160.
    const float bodyOffset = _heliSprite ? Heli->position().y - _heliSprite->transform().position().y : 0;
    heli.OldYPos = Heli->position().y;
    heli.WantedYPos = item.transform().position().y + bodyOffset;
    heli.MoveYPosbool = true;
    Game->AddEffects = true;
}

// IconOb's children are matched by the same index as the items, and the one that belongs to this
// item is shifted in depth. The fixed speed at the end replaces whatever speed the helicopter had.
void MovmentScript::finishPowerUp(int index, bool holdTaps) {
    if (IconOb && index < IconOb->transform().childCount()) {
        engine::Transform& icon = IconOb->transform().child(index);
        icon.setLocalPosition(icon.localPosition() + engine::Vector3{0, 0, iconStep});
    }
    if (holdTaps) _heliMovement->DilayJump = powerUpHold;
    _heliMovement->DragforceDown = powerUpLift;
}

void MovmentScript::FIndStarList() {
    if (!_heliMovement) return;
    _heliMovement->StarTimmer = HeliMovment::loopSeconds;
    _heliMovement->StarLoop = true;
}

void MovmentScript::touchStars() {
    for (const auto& child : transform().children()) {
        engine::SceneObject& star = child->sceneObject();
        // A collected star is hidden but stays a child, so this test keeps it from scoring twice.
        // Rest shows it again.
        if (!star.activeSelf()) continue;
        const auto collider = star.getComponent<engine::Collider>();
        if (!collider || !overlapsHeli(*collider)) continue;
        star.setActive(false);
        ++Game->Score;
        Game->updateProgPos();
        Game->AddEffects = true;
        Game->StarScore = true;
        if (StarSound) PlayAudioClipParent3D(StarSound, engine::Camera::main()->transform(), 1);
    }
}

void MovmentScript::checkLanding() {
    const auto own = sceneObject().getComponent<engine::Collider>();
    if (!own || !overlapsHeli(*own)) return;
    const float y = Heli->localPosition().y;
    const float speed = _heliMovement->DragforceDown;
    // The height is compared exactly, so it counts only when it equals one of the two constants to
    // the last bit. Both speed limits are exclusive: -8.2 wins, -8 and -8.5 do not.
    if ((y == HeliMovment::ground || y == HeliMovment::waterLine) && speed > -8.5f && speed < -8) Game->Victory = true;
}

// Moves a lone obstacle and pushes the helicopter on contact. With a collider of its own it pushes
// once and then waits for MovmentHitted to be cleared; with the collider on its first child it
// pushes on each frame of overlap.
void MovmentScript::pushAsOne() {
    engine::Vector3 place = transform().localPosition();
    if (Game->GameTimmer != 0) {
        place.x -= movmentSpeed * Game->Delta * Game->GameSpeed;
        transform().setLocalPosition(place);
    }
    if (!Heli || !_heliMovement || !_heliCollider) return;
    HeliMovment& heli = *_heliMovement;
    const float heliX = Heli->position().x;
    Handle<engine::Collider> box = sceneObject().getComponent<engine::Collider>();
    if (box) {
        const float x = transform().position().x;
        if (heli.MovmentHitted || heliX <= x - pushWindowBehind || heliX >= x + pushWindowAhead) return;
        if (!overlapsHeli(*box)) return;
        // The flag belongs to the helicopter, so it also holds back other obstacles that have
        // their own collider.
        heli.MovmentHitted = true;
    } else {
        if (transform().childCount() == 0) return;
        box = on<engine::Collider>(transform().child(0));
        if (!box) return;
        const float x = transform().child(0).position().x;
        if (heliX <= x - childWindowBehind || heliX >= x + childWindowAhead || !overlapsHeli(*box)) return;
    }
    // Starts the sound only when the last one has ended; repeated contact would otherwise stack
    // copies of it.
    if (JumpSound && !(CurrentASourceNoCHild && CurrentASourceNoCHild->isPlaying())) {
        CurrentASourceNoCHild = PlayAudioClipParent3D(JumpSound, engine::Camera::main()->transform(), 1);
    }
    const float scale = heli.ScaleValue;
    float& speed = heli.DragforceDown;
    // With DirectionDependentBunch the Up field decides. Otherwise an obstacle above the drawn
    // body pushes down, and one level with it or below pushes up.
    const bool pushesUp =
        DirectionDependentBunch
            ? Up
            : !(transform().position().y > (_heliSprite ? _heliSprite->transform().position().y : Heli->position().y));
    if (pushesUp) {
        // A directed push first cancels opposing speed: -3 becomes 0 before the lift is added,
        // while 2 is kept. The other kind does the reverse, dropping 2 to 0 and keeping -3.
        speed = (DirectionDependentBunch ? std::max(speed, 0.f) : std::min(speed, 0.f)) +
                UpBunch * HeliMovment::tapLift * scale;
    } else {
        // The mirror of the upward case, with DownBunch negative by default.
        speed = (DirectionDependentBunch ? std::min(speed, 0.f) : std::max(speed, 0.f)) +
                DownBunch * HeliMovment::tapLift * scale;
        heli.DonTJump = true;
    }
}

// Reuses the children that have been spawned and leaves CurrentSpawnID alone, so entries already
// counted off are not placed again. Children beyond HouseList are treated as stars.
void MovmentScript::Rest() {
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::Transform& child = transform().child(i);
        const bool hasKind = i < std::ssize(HouseList);
        const TypeHouse kind = hasKind ? HouseList[i] : TypeHouse::Star;
        const auto collider = on<engine::Collider>(child);
        // These two kinds were made without contact, and enabling their colliders here would undo
        // that.
        if (collider && kind != TypeHouse::SLoopInvis && kind != TypeHouse::RingBack) collider->setEnabled(true);
        if (const auto renderer = on<engine::SpriteRenderer>(child)) {
            if (!hasKind && collider) collider->setEnabled(true);
            if (kind != TypeHouse::SLoopInvis) renderer->setEnabled(true);
        }
        if (!child.sceneObject().activeSelf()) child.sceneObject().setActive(true);
        if (!NoChild) child.setLocalPosition({child.localPosition().x, 0, 0});
    }
    const engine::Vector3 here = transform().position();
    // Only x goes back; the children return with the parent and keep their spacing.
    transform().setPosition({OrgPosition.x, here.y, here.z});
}

// Hides only what is ahead of the limit; items nearer or already passed stay as they are.
void MovmentScript::ClearField() {
    if (!Heli) return;
    const float heliX = Heli->position().x;
    for (const auto& child : transform().children()) {
        if (child->position().x - heliX <= ClearDistanceToGoal * clearUnit + clearMargin) continue;
        child->sceneObject().setActive(false);
        if (const auto collider = child->sceneObject().getComponent<engine::Collider>()) collider->setEnabled(false);
    }
    // Switching off the object takes its children with it, near ones included.
    if (transform().position().x - heliX > ClearDistanceToGoal * clearUnit + clearSelfMargin) {
        sceneObject().setActive(false);
    }
}

void SinMovment::describe(engine::TypeBuilder<SinMovment>& type) {
    // In radians a second: 6 gives a full bob in about 1.05 seconds.
    type.field("BobSpeed", &SinMovment::BobSpeed);
}

void SinMovment::Init(engine::Vector3) {
    _bob = 0;
}

void SinMovment::onFrame() {
    _bob += quern::rtime::delta;
    // The sine runs from -1 to 1, so the height swings between -0.15 and 0.05 around -0.05.
    CurrentSin = static_cast<float>((std::sin(_bob * BobSpeed) - 0.5) * 0.1);
    const engine::Vector3 place = transform().localPosition();
    // The local height is overwritten, not added to, so the parent's height sets the water level.
    transform().setLocalPosition({place.x, CurrentSin, place.z});
}

}  // namespace tovemark
