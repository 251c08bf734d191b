/*
 * Runs a tapping game in which characters dig out of holes, taunt and leave, over levels that
 * cycle through a list of hole layouts. onFrame starts digs and counts them down, and OnSpawn
 * turns a finished dig into a pooled wackAmoleEnemy. While a level runs, a hole sits in one of
 * three places, _freeHoles, _spawners or _holeMap, by its index in _currentLevelHoles. Taps go to
 * HitTest, and a character that leaves reports back through EnemyDissapear, which takes the lives.
 */
#include "games/arcade/moles/wack_amole.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "app/components/app_utils.h"
#include "app/components/texture_resourced.h"
#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "quern/engine/extensions/bounds_extensions.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/render/repeating_uv_quad.h"
#include "quern/render/sprite_edit.h"

namespace tovemark {

using engine::Random;
using engine::Vector2;
using engine::Vector3;
namespace rtime = quern::rtime;

namespace {

constexpr std::string_view sheet = "Game6";
constexpr float fieldHeight = 768;
constexpr float skyDrift = 0.03f;

constexpr float firstDigSeconds = 2;
constexpr float shortestDigGap = 0.4f;
constexpr float longestDigGap = 1.4f;
constexpr float digSeconds = 1;
constexpr float dirtlessSeconds = 0.3f;  // The end of a dig.
constexpr float tapReach = 30;

constexpr float dirtZ = -20;
constexpr float hitZ = -40;
constexpr float markerZ = -20;
constexpr float markerRise = 100;

// Taunts shorten with the level down to a floor: level 1 gives 3 * 8/9, about 2.67 seconds, level
// 6 gives 1, and from level 7 on the clamp holds it at 0.9.
float tauntSeconds(int level) {
    return 3 * std::clamp(1 - static_cast<float>(level) / 9, 0.3f, 1.f);
}

// The list must not be empty, or at() throws.
template <class List>
auto& pickFrom(List& list) {
    return list.at(Random::range(0, static_cast<int>(list.size())));
}

}  // namespace

void wackAmole::describe(engine::TypeBuilder<wackAmole>& type) {
    type.base<miniGame>()
        .field("SkyBackground", &wackAmole::SkyBackground)
        .field("SkyQuad", &wackAmole::SkyQuad)
        .field("BgQuad", &wackAmole::BgQuad)
        .field("BackgroundPathPrefix", &wackAmole::BackgroundPathPrefix)
        .field("BackgroundIndexes", &wackAmole::BackgroundIndexes)
        .field("LevelHoles", &wackAmole::LevelHoles)
        .field("LevelLoopIndex", &wackAmole::LevelLoopIndex)
        .field("EnemyTypes", &wackAmole::EnemyTypes)
        .field("EnemiesPerLevel", &wackAmole::EnemiesPerLevel)
        .field("TimerScaleIncrease", &wackAmole::TimerScaleIncrease)
        .field("ScoreText", &wackAmole::ScoreText)
        .field("Lives", &wackAmole::Lives)
        .field("MolePool", &wackAmole::MolePool)
        .field("Minus1", &wackAmole::Minus1)
        .field("DirtParticles", &wackAmole::DirtParticles)
        .field("HitParticles", &wackAmole::HitParticles)
        .field("HitSound", &wackAmole::HitSound)
        .field("MoleDigSound", &wackAmole::MoleDigSound)
        .field("MoleAppearSound", &wackAmole::MoleAppearSound);
}

void wackAmole::initializeGame() {
    singleton = this;
    for (auto* pool : {&MolePool, &Minus1}) pool->initialize(this);
    for (auto* effect : {&DirtParticles, &HitParticles}) effect->initialize(this);
    for (auto* sound : {&HitSound, &MoleDigSound, &MoleAppearSound}) sound->initialize(this);
}

void wackAmole::loadGame() {
    miniGame::loadGame();
    if (!quern::resourceDatabase::singleton->loadSpriteAtlas(sheet))
        throw std::runtime_error("Unable to load Game6 sprites");
    for (Game6EnemyType& kind : EnemyTypes) kind.Initialize();
    for (const auto& life : Lives) life->Initialize();
    showSky();
    appUtils::coverScreenX(*SkyQuad, *engine::Camera::main());
    SkyQuad->initializeUVs();
}

void wackAmole::showSky() {
    SkyBackground->setActive(true);
    if (!SkyBackground->Texture()) SkyBackground->LoadResource();
}

void wackAmole::resetGame() {
    // _currentLevel starts at -1, so the first run loads the picture, while a restart on layout 0
    // keeps the one already shown.
    if (_currentLevel != 0) LoadBackground(0);
    LoadLevel(0);
    _realLevel = 1;
    _spawnTimer = 0;
    _spawnTimeScale = 1;
    _hitCount = _appearedCount = _score = 0;
    _lives = startLives;
    UpdateLives();
    UpdateScore();
    _state = State::Running;
    showSky();
}

void wackAmole::clearGame() {
    // Characters taken back by the pool can reach EnemyDissapear through deSpawn; the flag keeps
    // them from costing lives there.
    _clearing = true;
    MolePool.ResetPool();
    _clearing = false;
    if (_currentLevel >= 0) LevelHoles[_currentLevel]->setActive(false);
}

void wackAmole::quitGame() {
    miniGame::quitGame();
    clearGame();
    for (Game6EnemyType& kind : EnemyTypes) kind.Unload();
    quern::resourceDatabase::singleton->unloadSpriteAtlas(sheet, false);
    SkyQuad->setUvOffset({});
    SkyBackground->UnloadResource();
    SkyBackground->setActive(false);
}

void wackAmole::nextLevel() {
    // Puts off the first dig of the new level by two more scaled seconds: a timer left at 1.5
    // drops to -0.5 and has 2.5 to go.
    _spawnTimer -= firstDigSeconds;
    _spawnTimeScale += TimerScaleIncrease;
    _hitCount = _appearedCount = 0;
    ++_realLevel;
    UpdateScore();
    LevelHoles[_currentLevel]->setActive(false);
    // The layout wraps while _realLevel goes on rising, so taunt times follow the level number and
    // not the layout. With four layouts and LevelLoopIndex 1, layout 3 is followed by layout 1.
    const int layout = _currentLevel + 1 < std::ssize(LevelHoles) ? _currentLevel + 1 : LevelLoopIndex;
    LoadBackground(BackgroundIndexes.at(layout));
    LoadLevel(layout);
}

// Win leaves the state at WinTransition and nextLevel does not change it, so digs start again only
// once this or resetGame sets Running.
void wackAmole::continueGame() {
    _state = State::Running;
    ResetHoles();
    _spawners.clear();
}

void wackAmole::LoadBackground(int index) {
    const Handle<engine::Material> material = BgQuad->renderer()->material();
    // Each call decodes a new texture, so the outgoing one is destroyed here or it would stay in
    // memory.
    engine::destroy(material->mainTexture());
    const auto file = engine::Resources::load<engine::TextAsset>(BackgroundPathPrefix + std::to_string(index + 1));
    const auto picture = appUtils::decodeTexture(file, engine::TextureFormat::Rgb24);
    picture->setFilter(engine::FilterMode::Point);
    material->setMainTexture(picture);
    engine::destroy(file);
    BgQuad->setHeight(fieldHeight);
    SkyQuad->setSize(BgQuad->getWidth(), fieldHeight);
    SkyQuad->updateUVs();
}

void wackAmole::LoadLevel(int index) {
    _currentLevel = index;
    LevelHoles.at(index)->setActive(true);
    // The order of this list numbers the holes for _holeMap, _freeHoles and the digs, so it must
    // not change while a level runs.
    _currentLevelHoles = LevelHoles[index]->getComponentsInChildren<quern::sprite>(true);
    ResetHoles();
    _spawners.clear();
}

void wackAmole::ResetHoles() {
    _holeMap.assign(_currentLevelHoles.size(), nullptr);
    _freeHoles.resize(_currentLevelHoles.size());
    std::iota(_freeHoles.begin(), _freeHoles.end(), 0);
}

// A character that has gone inactive gives its hole back here. This has to run before runDigs: the
// pool may hand the same character out for another hole, and the old entry would then look active
// and keep its hole taken.
void wackAmole::CheckHoles() {
    for (int hole = 0; hole < std::ssize(_holeMap); ++hole) {
        if (!_holeMap[hole] || _holeMap[hole]->active()) continue;
        std::exchange(_holeMap[hole], nullptr)->setReserved(false);
        _freeHoles.push_back(hole);
    }
}

void wackAmole::onFrame() {
    miniGame::onFrame();
    CheckHoles();
    SkyQuad->setUvOffset(SkyQuad->uvOffset() + Vector2{skyDrift * rtime::smoothDelta, 0});
    if (_state != State::Running) return;
    if (_appearedCount < EnemiesPerLevel) return runDigs();
    if (MolePool.GetPool()->countActiveObjects() == 0) Win();
}

void wackAmole::runDigs() {
    // The scale speeds up only the wait between digs; a dig itself runs on plain time. Each start
    // takes 0.4 to 1.4 off the timer, so at scale 1.5 a gap of 1.2 lasts 0.8 seconds.
    _spawnTimer += rtime::smoothDelta * _spawnTimeScale;
    if (_spawnTimer > firstDigSeconds) {
        SpawnEnemy();
        _spawnTimer -= Random::range(shortestDigGap, longestDigGap);
    }
    for (Spawner& dig : _spawners) {
        dig.Timer -= rtime::delta;
        if (dig.Timer <= 0) OnSpawn(dig.Index);
        if (dig.Timer > dirtlessSeconds)
            DirtParticles.spawn(_currentLevelHoles[dig.Index]->position3() + Vector3{0, 0, dirtZ});
    }
    std::erase_if(_spawners, [](const Spawner& dig) { return dig.Timer <= 0; });
}

bool wackAmole::SpawnEnemy() {
    // Digs under way count as characters already: with 23 that have appeared and 2 digging, 25 is
    // reached and no more start.
    if (_freeHoles.empty() || _appearedCount + std::ssize(_spawners) >= EnemiesPerLevel) return false;
    const int hole = pickFrom(_freeHoles);
    std::erase(_freeHoles, hole);
    _spawners.push_back({hole, digSeconds});
    MoleDigSound.play(Vector3(_currentLevelHoles[hole]->position2()));
    return true;
}

void wackAmole::OnSpawn(int hole) {
    const auto enemy = MolePool.GetObject<wackAmoleEnemy>();
    // With the pool used up, the hole becomes free again and _appearedCount stays put, so a later
    // dig makes up for the character.
    if (!enemy) return _freeHoles.push_back(hole);
    if (enemy->active() || enemy->hole() >= 0) {
        engine::logWarning(fmt::format("{} {} {}", enemy->name(), enemy->hole(), enemy->active() ? "True" : "False"));
    }
    const quern::sprite& mound = *_currentLevelHoles[hole];
    enemy->Set(pickFrom(EnemyTypes), mound.scale(), tauntSeconds(_realLevel), hole);
    enemy->spawn(mound.position3() + Vector3::back());
    enemy->setReserved(true);
    _holeMap[hole] = enemy;
    MoleAppearSound.play(Vector3(enemy->position2()));
    ++_appearedCount;
    UpdateScore();
}

bool wackAmole::assignPointer(quern::inputPointer2& pointer) {
    HitTest(engine::Camera::main()->screenToWorld(pointer.screenPosition()).xy());
    return miniGame::assignPointer(pointer);
}

void wackAmole::HitTest(Vector2 worldPos) {
    for (const auto& pooled : MolePool.GetPool()->getAllObjects()) {
        const auto enemy = pooled.as<wackAmoleEnemy>();
        if (!enemy || !enemy->CanHit()) continue;
        const engine::Bounds bounds = enemy->getBounds3();
        // Clamping gives the nearest point of the box, so the distance is 0 inside it. With a
        // right edge at 200, a tap level with the box at x 225 is 25 away and hits; one at 240
        // misses.
        if (engine::distance(quern::plinthExtensions::Clamp2(bounds, worldPos), worldPos) > tapReach) continue;
        enemy->Hit();
        HitParticles.spawn(bounds.center.withZ(hitZ));
        HitSound.play(bounds.center.withZ(hitZ));
        ++_hitCount;
        ++_score;
        return UpdateScore();
    }
}

void wackAmole::EnemyDissapear(bool dead, Vector3 pos) {
    if (_state != State::Running || dead || _clearing) return;
    Minus1.spawn(Vector3{pos.x, pos.y + markerRise, markerZ});
    if (--_lives <= 0) {
        // Set before the end screen shows, so characters that leave afterwards cost nothing and
        // cannot bring it up again.
        _state = State::WinTransition;
        endScreen::singleton->show(_score, this, true, 0);
        setEnabled(false);
    }
    UpdateLives();
}

void wackAmole::Win() {
    _spawners.clear();
    _state = State::WinTransition;
    stageSequence::singleton->show(this, _realLevel + 1);
}

void wackAmole::UpdateLives() {
    for (int i = 0; i < std::ssize(Lives); ++i) Lives[i]->setActive(i < _lives);
}

void wackAmole::UpdateScore() {
    ScoreText->setText(fmt::format("{}/{}", _hitCount, _appearedCount));
}

}  // namespace tovemark
