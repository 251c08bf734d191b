/*
 * Moves a character through timed poses: Spawn, Taunt and away, or after a tap Hit, Dizzy and
 * away. Set readies it, spawn() starts the clock, and onFrame moves on whenever _timer runs out,
 * ending in deSpawn, which tells wackAmole whether the character was tapped.
 */
#include "games/arcade/moles/wack_amole_enemy.h"

#include "games/arcade/moles/wack_amole.h"
#include "quern/engine/sprites/sprite_database.h"

namespace tovemark {

namespace {

constexpr float appearSeconds = 0.5f;
constexpr float hitSeconds = 0.35f;
constexpr float dizzySeconds = 0.5f;

}  // namespace

void Game6EnemyType::describe(engine::TypeBuilder<Game6EnemyType>& type) {
    type.field("AppearFrame", &Game6EnemyType::AppearFrame)
        .field("TauntFrame", &Game6EnemyType::TauntFrame)
        .field("HitFrame", &Game6EnemyType::HitFrame)
        .field("DizzyFrame", &Game6EnemyType::DizzyFrame)
        .field("AppearOffset", &Game6EnemyType::AppearOffset)
        .field("TauntOffset", &Game6EnemyType::TauntOffset)
        .field("HitOffset", &Game6EnemyType::HitOffset)
        .field("DizzyOffset", &Game6EnemyType::DizzyOffset);
}

void Game6EnemyType::Initialize() {
    Appear = quern::spriteDatabase::singleton->findSprite(AppearFrame);
    Taunt = quern::spriteDatabase::singleton->findSprite(TauntFrame);
    Hit = quern::spriteDatabase::singleton->findSprite(HitFrame);
    Dizzy = quern::spriteDatabase::singleton->findSprite(DizzyFrame);
}

void wackAmoleEnemy::cacheComponents() {
    pooledObject::cacheComponents();
    Sprite = getComponent<quern::sprite>();
}

void wackAmoleEnemy::Set(const Game6EnemyType& type, engine::Vector2 scale, float time, int hole) {
    _type = type;
    _tauntTime = time;
    _hole = hole;
    pose(State::Spawn, type.Appear, type.AppearOffset, appearSeconds);
    Sprite->setScale(scale);
}

// Sets only the clock and the state; picture, type and hole come from Set, which has to run first.
void wackAmoleEnemy::spawn() {
    pooledObject::spawn();
    setEnabled(true);
    _timer = appearSeconds;
    _state = State::Spawn;
}

// Cuts the running pose short: a tapped character is gone after 0.35 + 0.5 = 0.85 seconds, however
// long its taunt had left.
void wackAmoleEnemy::Hit() {
    pose(State::Hit, _type.Hit, _type.HitOffset, hitSeconds);
    setEnabled(true);
}

void wackAmoleEnemy::pose(State state, const Handle<quern::spriteType>& picture, engine::Vector3 offset,
                          float seconds) {
    _state = state;
    _timer = seconds;
    Sprite->setType(picture);
    Sprite->setOffset(offset);
}

void wackAmoleEnemy::onFrame() {
    if (_timer <= 0) return;
    _timer -= quern::rtime::delta;
    if (_timer > 0) return;
    switch (_state) {
        case State::Spawn: return pose(State::Taunt, _type.Taunt, _type.TauntOffset, _tauntTime);
        case State::Hit: return pose(State::Dizzy, _type.Dizzy, _type.DizzyOffset, dizzySeconds);
        default: return deSpawn();
    }
}

void wackAmoleEnemy::deSpawn() {
    // Swapping in -1 lets a character report once per hole, and not at all if it has none. Died()
    // looks at the last pose, so one that leaves from its taunt counts as escaped.
    if (std::exchange(_hole, -1) >= 0 && wackAmole::singleton)
        wackAmole::singleton->EnemyDissapear(Died(), position3());
    setReserved(false);
    pooledObject::deSpawn();
}

}  // namespace tovemark
