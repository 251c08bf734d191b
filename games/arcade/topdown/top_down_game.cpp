/*
 * Runs one chase level, frame by frame. onFrame updates the effects, then calls beforeChase until
 * the car has reached its driving height and StartB is set, and chase from then on. GameTimmer is
 * the police's clock and also decides when spawners release items; theiftimmer is the thief's, and
 * the gap between the two decides the catch. Hits go from runSpawners to collide, which sets the
 * timers that the next frames count down. The level ends once, through win or lose, which tell
 * TDScript.
 */
#include "games/arcade/topdown/top_down_game.h"

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/platform/log.h"
#include "engine/scene/animation.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "games/arcade/common/image_bytes.h"
#include "games/arcade/common/uv_scroll_script.h"
#include "games/arcade/topdown/car_script.h"
#include "games/arcade/topdown/obstacle_script.h"
#include "games/arcade/topdown/td_game.h"

namespace tovemark {

using Kind = ObstacleScript::ObEnumType;

namespace {

constexpr float soundDistance = 300;
constexpr float engineVolume = 0.22f;
constexpr float sirenVolume = 0.25f;  // Soft: the siren goes on for the whole chase.
constexpr engine::Vector2 roadOffset{-0.00085f, 0};
constexpr engine::Vector3 thiefCaught{-207, 0, 64};
// At 500 units a second the bank takes about 0.6 s from 198.9 down to -100, where chase stops
// moving it.
constexpr float bankStart = 198.8755f, bankGone = -100, bankSpeed = 500;
constexpr float firstRoadThing = 324.3f, secondRoadThing = 624.6f;
constexpr float panelRate = 0.62f;
constexpr float roadSlowing = 0.35f;
constexpr float jumpProtection = 0.6f, jumpBoost = 250, boostProtection = 5.5f;
constexpr float glowHidesAt = 0.35f;

void setLocalY(engine::Transform& transform, float y) {
    const engine::Vector3 place = transform.localPosition();
    transform.setLocalPosition({place.x, y, place.z});
}

void setLocalX(engine::Transform& transform, float x) {
    const engine::Vector3 place = transform.localPosition();
    transform.setLocalPosition({x, place.y, place.z});
}

}  // namespace

void TopDownGame::describe(engine::TypeBuilder<TopDownGame>& type) {
    using self = TopDownGame;
    type.order(1)  // After the car, whose tilt the crash wobble overrides.
        .field("obsticaleList", &self::obsticaleList)
        .field("Car", &self::Car)
        .field("Star", &self::Star)
        .field("crash", &self::crash)
        .field("SuperStarSound", &self::SuperStarSound)
        .field("EngineSound", &self::EngineSound)
        .field("SpeedAcelaration", &self::SpeedAcelaration)
        .field("MaxFalSpeed", &self::MaxFalSpeed)
        .field("FalSpeed", &self::FalSpeed)
        .field("TimmerExtraSpeed", &self::TimmerExtraSpeed)
        .field("LevelScoreCLear", &self::LevelScoreCLear)
        .field("SmalScoreCount", &self::SmalScoreCount)
        .field("ThiefAnimaton", &self::ThiefAnimaton)
        .field("StartTimmer", &self::StartTimmer)
        .field("thiefStart", &self::thiefStart)
        .field("PIcon", &self::PIcon)
        .field("TIcon", &self::TIcon)
        .field("UV1", &self::UV1)
        .field("UV2", &self::UV2)
        .field("BankTransform", &self::BankTransform)
        .field("BankLigth", &self::BankLigth)
        .field("ThiefTransform", &self::ThiefTransform)
        .field("RigthUI", &self::RigthUI)
        .field("LeftUI", &self::LeftUI)
        .field("LifeList", &self::LifeList)
        .field("StarList", &self::StarList)
        .field("Aura", &self::Aura)
        .field("BlackMat", &self::BlackMat)
        .field("SuperStar", &self::SuperStar)
        .field("SuperPowerAudio", &self::SuperPowerAudio);
}

// Plays a clip on a new object under the main camera, so it is heard at the listener's place. A
// one-shot object is destroyed after the clip's length; a looping one lives until the caller
// destroys it, as onDestroy does with EngineSource. Without a clip or a camera the handle returned
// is empty.
Handle<engine::AudioSource> TopDownGame::PlayAudioClipParent3D(const Handle<engine::AudioClip>& clip, float volume,
                                                               bool loop) {
    const auto camera = engine::Camera::main();
    if (!clip || !camera) return {};
    const auto object = engine::SceneObject::create("One shot audio2", &camera->transform());
    object->transform().setLocalPosition({0, 0, 0});
    const auto source = object->addComponent<engine::AudioSource>();
    source->setMinDistance(soundDistance);
    source->setRolloffMode(engine::AudioRolloffMode::Linear);
    source->setClip(clip);
    source->setVolume(volume);
    source->setLoop(loop);
    source->play();
    if (!loop) engine::destroy(object, clip->length());
    return source;
}

void TopDownGame::onFirstFrame() {
    // The values kept here (oldCpos, OldthiefStart, OldStartTimmer) are what RestartGame puts
    // back, so they must be taken before beforeChase starts to change them.
    if (Car) oldCpos = Car->transform().localPosition().y;
    theiftimmer = thiefStartTime;
    // The speed set in the level is the base that adjustSpeed returns to after a boost or a crash.
    OriginolSpeed = WantedSpeed = FalSpeed;
    playThief(false);
    OldthiefStart = thiefStart;
    OldStartTimmer = StartTimmer;
    updatelife();
    if (const auto camera = engine::Camera::main(); camera && LeftUI) {
        // Screen x 0 is the left edge. Its world x, turned into the panel's axes and negated, is
        // where the panels stop: an edge at -300 on unrotated axes gives 300, so the left panel
        // ends at -300 and the right one at 300.
        const float x = camera->screenToWorld({0, 0, 1000}).x;
        UIXpos = -LeftUI->inverseTransformDirection({x, 0, 0}).x;
    }
    for (const auto& layer : {UV1, UV2}) {
        if (!layer) continue;
        if (const auto renderer = layer->sceneObject().getComponent<engine::Renderer>()) {
            renderer->material()->setTextureOffset(roadOffset);
        }
    }
    if (Car && Car->LLigth) {
        // The loader runs before the sprite is read, because the aura and the bank light below
        // take over that same sprite.
        if (const auto loader = Car->LLigth->sceneObject().getComponent<Spriteloader>()) loader->Load();
        for (const auto& glow :
             {Aura ? Aura->getComponent<engine::SpriteRenderer>() : Handle<engine::SpriteRenderer>{}, BankLigth}) {
            if (glow) glow->setSprite(Car->LLigth->sprite());
        }
    }
}

void TopDownGame::onDestroy() {
    if (EngineSource) {
        EngineSource->stop();
        engine::destroy(&EngineSource->sceneObject());  // It lies under the camera, which outlives the level.
    }
    // The road layers destroy the pictures that they decoded; the files go with the level.
    engine::Resources::sweepUnused();
}

void TopDownGame::playThief(bool play) {
    if (!ThiefAnimaton) return;
    if (play) {
        ThiefAnimaton->sceneObject().setActive(true);
        // beforeChase calls this on every frame of its wait; without the test the animation would
        // start over each time.
        if (!ThiefAnimaton->isPlaying()) ThiefAnimaton->play();
    } else {
        ThiefAnimaton->stop();
        ThiefAnimaton->sceneObject().setActive(false);
    }
}

void TopDownGame::win() {
    if (Win || _lost) return;  // A level that has been lost stays lost.
    // Set before the course is told, so a second call during or after loadNextLevel returns at the
    // top.
    Win = true;
    if (TDScript) TDScript->loadNextLevel();
}

void TopDownGame::lose() {
    if (_lost || Win) return;
    // chase and raceTimers can ask for this on several frames running; the flag lets only the
    // first call through.
    _lost = true;
    if (TDScript) {
        TDScript->ShowEndingAndCLearLevelData();
    } else {
        engine::logWarning("The chase was lost with no course to tell.");
    }
}

void TopDownGame::updatelife() {
    for (int i = 0; i < std::ssize(LifeList); ++i) {
        // With Life 3 the icons 0 to 2 show. Lives beyond the number of icons are kept but not
        // seen.
        if (LifeList[i]) LifeList[i]->setActive(i < Life);
    }
}

void TopDownGame::UpdateStar() {
    for (int i = 0; i < std::ssize(StarList); ++i) {
        if (StarList[i]) StarList[i]->setActive(i < Score);
    }
    // The fourth star is not displayed: the row empties, and AddSuperstar waits until runSpawners
    // releases the next Point item, which then carries the super star.
    if (Score > 3) {
        AddSuperstar = true;
        ResetScore();
    }
}

void TopDownGame::ResetScore() {
    for (const auto& icon : StarList) {
        if (icon) icon->setActive(false);
    }
    Score = 0;
}

float TopDownGame::overlayAlpha() const {
    return BlackMat ? BlackMat->color().a : 0;
}

void TopDownGame::setOverlayAlpha(float alpha) {
    if (BlackMat) BlackMat->setColor({0, 0, 0, alpha});
}

void TopDownGame::onFrame() {
    const float delta = engine::Time::delta();
    for (const auto& layer : {UV1, UV2}) {
        if (!layer) continue;
        // runSpawners reads this flag as well, so that items speed up together with the road.
        layer->SuperSpeed = StarTimmer > 0;
        // Once the thief is being caught the road slows to a stop, and Tiling also becomes the
        // speed factor of the spawners. From 1 it would reach 0 in about 2.9 s.
        if (SpawnThief) layer->Tiling = std::max(layer->Tiling - roadSlowing * delta, 0.f);
    }
    AuraTimmer += delta;
    if (Aura) {
        // The sine is brought to 0..1, then to 0.5..1.3, and times 4 the scale swings between 2
        // and 5.2, about once every 1.6 s.
        const float s = ((std::sin(4 * AuraTimmer) * 0.5f + 0.5f) * 0.8f + 0.5f) * 4;
        Aura->transform().setLocalScale({s, s, 1});
    }
    if (theiftimmer < 10) setOverlayAlpha(std::max(overlayAlpha() - delta, 0.f));
    wobble(delta);
    runSuperStar(delta);
    pulseBankLight(delta);
    moveBar();
    StartB ? chase(delta) : beforeChase(delta);
}

// Tilts and reddens the car after a crash, for as long as LifeTimmer runs: to one side while more
// than 0.75 s are left, then to the other.
void TopDownGame::wobble(float delta) {
    if (LifeTimmer <= 0 || !Car) return;
    LifeTimmer -= delta;
    const auto body = Car->sceneObject().getComponent<engine::SpriteRenderer>();
    // The frame that ends the timer restores colour and rotation itself, since later frames return
    // at the top.
    if (LifeTimmer <= 0) {
        if (body) body->setColor(engine::Color::white());
        Car->transform().setRotation(engine::Quaternion::identity());
        return;
    }
    float x = 0, d = 0, angle = 0;
    if (LifeTimmer > 0.75f) {
        x = LifeTimmer - 0.75f;
        // d is 0 in the middle of a half, where the tilt is full, and 0.7 at its ends, where the
        // car is nearly upright. At LifeTimmer 1.075, x is 0.325 and d is 0: the car stands at -30
        // degrees with green and blue at 0.35 and alpha at 0.675.
        d = std::abs(1.4f * ((LifeTimmer - 0.75f) / 0.65f - 0.5f));
        angle = -30;
    } else {
        x = std::abs(LifeTimmer);
        d = std::abs(1.4f * (LifeTimmer / 0.75f - 0.5f));
        angle = 30;
    }
    if (body) body->setColor({1, 1 - 2 * x, 1 - 2 * x, 1 - x});
    Car->transform().setRotation(engine::slerp(engine::Quaternion::angleAxis(angle, {0, 0, 1}),
                                               engine::Quaternion::identity(), std::min(1.2f * d, 1.f)));
}

void TopDownGame::runSuperStar(float delta) {
    if (StarTimmer <= 0) return;
    StarTimmer -= delta;
    // The aura goes 0.35 s before the protection does, as a warning to the player.
    if (StarTimmer <= glowHidesAt && Aura && Aura->activeSelf()) Aura->setActive(false);
    // Stars gathered while the super star ran are dropped: the row starts again from 0.
    if (StarTimmer <= 0) ResetScore();
}

// Moves the light's alpha back and forth between 0.75 and 1, about 0.28 s each way. An overshoot
// is set back to the limit before the direction turns, so a long frame cannot leave the range.
void TopDownGame::pulseBankLight(float delta) {
    if (!BankLigth) return;
    const float step = 0.9f * delta;
    if (!BankLigthFade) {
        BankLigthfadeTimmer += step;
        if (BankLigthfadeTimmer > 1) {
            BankLigthfadeTimmer = 1;
            BankLigthFade = true;
        }
    } else {
        BankLigthfadeTimmer -= step;
        if (BankLigthfadeTimmer < 0.75f) {
            BankLigthfadeTimmer = 0.75f;
            BankLigthFade = false;
        }
    }
    BankLigth->setColor({1, 1, 1, BankLigthfadeTimmer});
}

void TopDownGame::moveBar() {
    if (!PIcon || !TIcon) return;
    const float z = PIcon->localPosition().z;
    // The bar spans 50 seconds: GameTimmer 0 lies at -barEnd, 25 in the middle and 50 at barEnd.
    // The thief's icon runs a tenth of the bar ahead of its own time.
    PIcon->setLocalPosition({0, engine::lerp(-barEnd, barEnd, GameTimmer / 50), z});
    TIcon->setLocalPosition({0, engine::lerp(-barEnd, barEnd + 0.1f, theiftimmer / 50 + 0.1f), z});
}

void TopDownGame::slidePanels(float delta) {
    // The slide takes about 1.6 s. Both beforeChase and chase call this, so it goes on smoothly
    // when the chase begins in the middle of it.
    LerpUI = std::min(LerpUI + panelRate * delta, 1.f);
    if (LeftUI) setLocalX(*LeftUI, engine::lerp(-panelStart, -UIXpos, LerpUI));
    if (RigthUI) setLocalX(*RigthUI, engine::lerp(panelStart, UIXpos, LerpUI));
}

void TopDownGame::startSiren() {
    // A siren that already plays ends the call, so this can be called on each new super star
    // without starting the sound over.
    if (!Car || !Car->SirenSource || Car->SirenSource->isPlaying()) return;
    Car->SirenSource->setVolume(sirenVolume);
    Car->SirenSource->play();
    // One engine loop only: a restart must not start another under the camera.
    if (EngineSound && !(EngineSource && EngineSource->isPlaying())) {
        EngineSource = PlayAudioClipParent3D(EngineSound, engineVolume, true);
    }
}

// Passes through three stages, one after the other: wait for thiefStart, show the thief while
// StartTimmer runs, then bring the car up from oldCpos. Each stage returns early until its timer
// is used up.
void TopDownGame::beforeChase(float delta) {
    if (thiefStart > 0) {
        thiefStart -= delta;
        return;
    }
    if (StartTimmer > 0) {
        playThief(true);
        StartTimmer -= delta;
        return slidePanels(delta);
    }
    if (ThiefAnimaton) ThiefAnimaton->stop();
    startSiren();
    if (Car) {
        // The car snaps to its exact driving height once it is near enough, and from the next
        // frame on onFrame calls chase instead.
        if (Car->transform().localPosition().y >= 164.8f) {
            setLocalY(Car->transform(), drivingHeight);
            StartB = true;
            for (const auto& layer : {UV1, UV2}) {
                // RestartGame disables the road layers, so they have to be enabled again here.
                if (layer) layer->setEnabled(true);
            }
            // The start of the glide to thiefCaught that chase makes at the end.
            if (ThiefTransform) Oldthiefpos = ThiefTransform->localPosition();
        } else {
            setLocalY(Car->transform(), engine::lerp(oldCpos, drivingHeight, fade));
            // Raised after the move, so the first step is still at oldCpos; the whole way takes
            // one second of fade.
            fade += delta;
        }
    }
    slidePanels(delta);
}

void TopDownGame::chase(float delta) {
    // The catch begins when the gap between the clocks is down to catchDistance. The thief then
    // glides to thiefCaught in one second, and only its arrival wins the level.
    if (SpawnThief) {
        if (LerpTheif < 1) {
            LerpTheif = std::min(LerpTheif + delta, 1.f);
            if (ThiefTransform) ThiefTransform->setLocalPosition(engine::lerp(Oldthiefpos, thiefCaught, LerpTheif));
            if (LerpTheif >= 1) win();
        }
    } else if (theiftimmer < thiefFadesFrom && theiftimmer - GameTimmer <= catchDistance) {
        SpawnThief = true;
    }
    if (BankTransform && BankTransform->localPosition().y > bankGone) {
        setLocalY(*BankTransform, BankTransform->localPosition().y - bankSpeed * delta);
    }
    slidePanels(delta);
    // The order matters: raceTimers corrects GameTimmer, the line further down adds the normal
    // pace, and runSpawners then compares its times with the result. After a win both clocks stand
    // still.
    if (!Win) raceTimers(delta);
    adjustSpeed(delta);
    if (!Win) GameTimmer += TimmerExtraSpeed * delta;
    runSpawners(delta);
    if (Life <= 0) {
        const float alpha = overlayAlpha() + delta;
        setOverlayAlpha(std::min(alpha, 1.f));
        // The stored alpha stops at 1, so the unclamped sum is tested: from 1, a frame of 0.02 s
        // gives 1.02 and the level is lost. The screen is therefore fully black first.
        if (alpha > 1) lose();
    }
}

// Moves the thief's clock and corrects the police's. At TimmerExtraSpeed 1 the police gain 1.03 s
// per second under a super star and 0.67 s after a crash, counting the normal pace added in chase.
void TopDownGame::raceTimers(float delta) {
    // The thief tires: from the 1.3 that RestartGame sets, the rate is down to 1.0 after 20
    // seconds.
    thiefTimmerPr -= 0.015f * delta;
    if (StarTimmer > 0) {
        GameTimmer += 0.03f * TimmerExtraSpeed * delta;
        theiftimmer += 0.75f * thiefTimmerPr * delta;
    } else if (damageSlow > 0) {
        theiftimmer += 1.2f * thiefTimmerPr * delta;
        // Counted down only in this branch, so the time after a crash stands still while a super
        // star runs.
        damageSlow -= delta;
        GameTimmer -= 0.33f * TimmerExtraSpeed * delta;
    } else {
        theiftimmer += (FalSpeed == OriginolSpeed ? 0.89f : 0.93f) * thiefTimmerPr * delta;
    }
    if (theiftimmer > thiefFadesFrom && !SpawnThief) setOverlayAlpha(std::min(overlayAlpha() + delta, 1.f));
    if (theiftimmer > thiefEscapesAt) lose();
}

// While invisibilityTimmer runs, the speed climbs towards WantedSpeed. When it ends WantedSpeed
// drops to the base, and the next frames brake at twice the rate of acceleration.
void TopDownGame::adjustSpeed(float delta) {
    if (invisibilityTimmer > 0) {
        if (FalSpeed < WantedSpeed) FalSpeed = std::min(FalSpeed + SpeedAcelaration * delta, WantedSpeed);
        invisibilityTimmer -= delta;
        if (invisibilityTimmer <= 0) WantedSpeed = OriginolSpeed;
    } else if (FalSpeed > OriginolSpeed) {
        FalSpeed -= 2 * SpeedAcelaration * delta;
        if (FalSpeed < OriginolSpeed && damageSlow > 0) FalSpeed = OriginolSpeed;
    } else if (damageSlow > 0) {
        FalSpeed -= 2 * SpeedAcelaration * delta;
        if (FalSpeed < OriginolSpeed - 3) FalSpeed = OriginolSpeed;
    }
}

void TopDownGame::runSpawners(float delta) {
    bool goalRefused = false;
    // Items must keep pace with the road: 1.5 times the speed under a super star, the fading
    // Tiling during the catch, and 1 without a road layer.
    const float factor = SpawnThief ? (UV1 ? UV1->Tiling : 1) : (UV1 && UV1->SuperSpeed ? 1.5f : 1);
    for (const auto& spawner : obsticaleList) {
        if (!spawner) continue;
        engine::Transform& place = spawner->transform();
        place.setPosition(place.position() - engine::Vector3{0, delta * FalSpeed * factor, 0});
        const bool isGoal = spawner->CurrentType == Kind::Goal;
        // A score above the level's mark brings the goal's spawner to its early height, and
        // goalspawned keeps this to a single time.
        if (isGoal && !goalspawned && Score > LevelScoreCLear) {
            setLocalY(place, earlyGoalHeight);
            goalspawned = true;
        }
        // Only the entry at ID is tested, so TimmerList has to be sorted: an early time behind a
        // late one would wait for it. Past the end of the list nothing is due. A spawner releases
        // at most one item a frame, so two equal times come out on two frames.
        const bool due = spawner->ID >= 0 && spawner->ID < std::ssize(spawner->TimmerList) &&
                         spawner->TimmerList[spawner->ID] < GameTimmer;
        if (!Win && !SpawnThief && due) {
            bool release = !goalRefused;
            if (isGoal) {
                if (Score < LevelScoreCLear) {
                    // A goal that falls due with too low a score sends the level back to its
                    // start. Spawners later in the list release nothing on this frame.
                    goalRefused = true;
                    release = false;
                } else if (release) {
                    setLocalY(place, earlyGoalHeight);
                }
            }
            if (release) {
                if (spawner->CurrentType == Kind::Point && AddSuperstar) {
                    spawner->AddSuperStar = true;
                    // ID still names the item about to be released, so it has to be copied before
                    // the increment below. Clearing AddSuperstar gives the star to one spawner
                    // only.
                    spawner->SuperStarID = spawner->ID;
                    AddSuperstar = false;
                }
                spawner->DOMovment();
                spawner->setEnabled(true);
                ++spawner->ID;
                if (const auto renderer = spawner->sceneObject().getComponent<engine::Renderer>()) {
                    renderer->setEnabled(true);
                }
            }
        }
        // CheckCollision comes last because it takes the item it hits; the cheaper conditions must
        // rule out a hit before that happens.
        if (spawner->enabled() && !Win && !SpawnThief && Life >= 1 && Car &&
            spawner->CheckCollision(Car->transform().position())) {
            collide(*spawner);
        }
    }
    // Done after the loop, because the restart moves all the spawners that the loop is still
    // working on.
    if (goalRefused) {
        resetSpawners();
        GameTimmer = 0;
        RestartGame();
        if (Car) Car->ResetGame();
    }
}

void TopDownGame::resetSpawners() {
    for (const auto& spawner : obsticaleList) {
        if (!spawner) continue;
        setLocalY(spawner->transform(), spawnerHeight);
        spawner->ResetChildren();
    }
}

void TopDownGame::scoreRule() {
    // Points raise the score once their count passes SmalScoreCount: with 4, the fifth one does.
    // At Score 3 any point is enough, and the resulting 4 makes UpdateStar order a super star.
    if (SmalStarCount <= SmalScoreCount && Score != 3) return;
    ++Score;
    SmalStarCount = 0;
    UpdateStar();
}

void TopDownGame::clearBombs() {
    PlayAudioClipParent3D(SuperStarSound, 1);
    for (const auto& spawner : obsticaleList) {
        if (spawner && spawner->CurrentType == Kind::Bomb) spawner->DisableChildren();
    }
}

// Handles hits while a super star or the time after a crash protects the car. Only lives, points
// and detonators have an effect; with other kinds the item is taken and nothing else happens, so
// no life is lost.
void TopDownGame::protectedHit(ObstacleScript& spawner) {
    switch (spawner.CurrentType) {
        case Kind::Life:
            PlayAudioClipParent3D(Star, 1);
            // Lives stop at 7: 6 becomes 7, and 7 stays.
            if (Life <= 6) ++Life;
            updatelife();
            break;
        case Kind::Point:
            ++SmalStarCount;
            if (spawner.CheckSuperStar(Car->transform().position())) {
                // Set, not added: another super star starts the full time again.
                StarTimmer = superStarSeconds;
                if (Aura) Aura->setActive(true);
                PlayAudioClipParent3D(SuperStarSound, 1);
                startSiren();
            } else {
                PlayAudioClipParent3D(Star, 1);
            }
            scoreRule();
            break;
        case Kind::BombDetonator: clearBombs(); break;
        default: break;
    }
}

// Needs a Car, which runSpawners has checked. Protected hits are handed on first, so the cases
// below run only with no super star and no recent crash.
void TopDownGame::collide(ObstacleScript& spawner) {
    if (StarTimmer > 0 || damageSlow > 0) return protectedHit(spawner);
    switch (spawner.CurrentType) {
        case Kind::Jump:
            PlayAudioClipParent3D(SuperStarSound, 1);
            // The larger value is kept, so a jump does not cut short the longer protection of a
            // speed boost.
            invisibilityTimmer = std::max(invisibilityTimmer, jumpProtection);
            // Only a car at its base speed gets the boost, so jumps in quick succession do not add
            // up.
            if (FalSpeed == OriginolSpeed) WantedSpeed += jumpBoost;
            WantedSpeed = std::min(WantedSpeed, MaxFalSpeed);
            break;
        case Kind::RealOb:
        case Kind::Bomb:
            if (invisibilityTimmer > 0) break;
            PlayAudioClipParent3D(crash, 1);
            --Life;
            updatelife();
            // Two timers start together: LifeTimmer drives the wobble, while damageSlow slows the
            // police and sends further hits to protectedHit, so one crash costs one life.
            LifeTimmer = crashSeconds;
            damageSlow = crashSeconds;
            break;
        case Kind::Point:
            PlayAudioClipParent3D(Star, 1);
            ++SmalStarCount;
            if (spawner.CheckSuperStar(Car->transform().position())) {
                StarTimmer = superStarSeconds;
                if (Aura) Aura->setActive(true);
                PlayAudioClipParent3D(SuperStarSound, 0.8f);
                PlayAudioClipParent3D(SuperPowerAudio, 1);
            }
            // No star was running on entry, so this skips only the point that has just started
            // one.
            if (StarTimmer <= 0) scoreRule();
            break;
        case Kind::SpeedBoost:
            PlayAudioClipParent3D(SuperStarSound, 1);
            invisibilityTimmer = boostProtection;
            WantedSpeed = std::min(WantedSpeed, MaxFalSpeed);
            break;
        case Kind::Goal:
            win();
            if (const auto parent = transform().parent()) parent->sceneObject().setActive(false);
            break;
        case Kind::Life:
            PlayAudioClipParent3D(Star, 1);
            if (Life <= 6) ++Life;
            updatelife();
            break;
        case Kind::BombDetonator: clearBombs(); break;
        case Kind::BigPoint:
            PlayAudioClipParent3D(Star, 1);
            // Counts as a whole star at once, without going through SmalStarCount.
            ++Score;
            UpdateStar();
            break;
    }
}

// Puts the level back to its opening without loading it again. StartB false sends onFrame back to
// beforeChase, which replays the waits, the car's arrival and the panels.
void TopDownGame::RestartGame() {
    if (BankTransform) {
        if (const auto alarm = BankTransform->sceneObject().getComponent<engine::AudioSource>()) alarm->play();
        setLocalY(*BankTransform, bankStart);
    }
    if (Car) {
        const engine::Vector3 place = Car->transform().localPosition();
        Car->transform().setLocalPosition({0, oldCpos, place.z});
        if (Car->SirenSource) Car->SirenSource->stop();
    }
    if (ThiefAnimaton) ThiefAnimaton->sceneObject().setActive(false);
    GameTimmer = 0;
    theiftimmer = thiefStartTime;
    thiefStart = OldthiefStart;
    StartTimmer = OldStartTimmer;
    const std::pair<Handle<UvScrollScript>, float> layers[] = {{UV1, firstRoadThing}, {UV2, secondRoadThing}};
    for (const auto& [layer, height] : layers) {
        if (!layer) continue;
        // The road stands still until beforeChase enables the layers again.
        layer->setEnabled(false);
        if (const auto renderer = layer->sceneObject().getComponent<engine::Renderer>()) {
            renderer->material()->setTextureOffset(roadOffset);
        }
        if (!layer->ChildBGTransform.empty() && layer->ChildBGTransform.front())
            setLocalY(*layer->ChildBGTransform.front(), height);
    }
    Life = 5;
    Score = 0;
    SmalStarCount = 0;
    updatelife();
    UpdateStar();
    StartB = false;
    LerpUI = 0;
    if (LeftUI) setLocalX(*LeftUI, -panelStart);
    if (RigthUI) setLocalX(*RigthUI, panelStart);
    // Must go back to 0 along with the car's height, or the car would jump part of the way up on
    // its next arrival.
    fade = 0;
    resetSpawners();
    thiefTimmerPr = 1.3f;
}

}  // namespace tovemark
