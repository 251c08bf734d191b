#pragma once

#include <string>

#include "quern/engine/pools/pooled_object.h"
#include "quern/render/sprite.h"

namespace tovemark {

using engine::Handle;

/// One kind of character: a sprite and an offset for each of its four poses.
struct Game6EnemyType {
    static void describe(engine::TypeBuilder<Game6EnemyType>& type);

    /// Looks the four names up, once their sheet is loaded.
    void Initialize();
    void Unload() { Appear = Taunt = Hit = Dizzy = nullptr; }

    std::string AppearFrame, TauntFrame, HitFrame, DizzyFrame;
    engine::Vector3 AppearOffset, TauntOffset, HitOffset, DizzyOffset;
    Handle<quern::spriteType> Appear, Taunt, Hit, Dizzy;
};

/// A character that peeks out of a hole, taunts and leaves, or is hit and gets dizzy.
class wackAmoleEnemy : public quern::pooledObject {
public:
    enum class State { Spawn = 0, Taunt = 1, Hit = 2, Dizzy = 3 };

    /// Readies it for a hole, where it will taunt for `time` seconds.
    void Set(const Game6EnemyType& type, engine::Vector2 scale, float time, int hole);
    void Hit();

    State CurrentState() const { return _state; }
    bool CanHit() const { return active() && (_state == State::Spawn || _state == State::Taunt); }
    bool Died() const { return _state == State::Dizzy; }
    /// -1 while it belongs to none.
    int hole() const { return _hole; }

    void cacheComponents() override;
    using pooledObject::spawn;
    void spawn() override;
    /// Tells the game that it has left its hole.
    void deSpawn() override;

    Handle<quern::sprite> Sprite;

private:
    void onFrame() override;
    void pose(State state, const Handle<quern::spriteType>& picture, engine::Vector3 offset, float seconds);

    Game6EnemyType _type;
    State _state = State::Spawn;
    float _timer = 0;
    float _tauntTime = 2;
    int _hole = -1;
};

}  // namespace tovemark
