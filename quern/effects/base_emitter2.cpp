/*
 * Decides when and where a particle emitter emits, and lets it act as a spawned effect. Timed
 * emission in onFrame and spawning both end in the virtual emit(int), and onFrame then passes the
 * frame's time to the virtual step. A derived class supplies those two and can draw starting
 * values from spawnOrigin, getRandomSpawnOffset and random.
 */
#include "quern/effects/base_emitter2.h"

#include "quern/engine/randomizers.h"
#include "quern/geometry/circle2.h"

namespace quern {

// The keys differ from the member names, such as "rate" for `_emitRate`. The timer, the particle
// count and the random source are not listed.
void baseEmitter2::describe(engine::TypeBuilder<baseEmitter2>& type) {
    type.base<pooledObject>()
        .field("PlayOnAwake", &baseEmitter2::PlayOnAwake)
        .field("EmitEnabled", &baseEmitter2::EmitEnabled)
        .field("rate", &baseEmitter2::_emitRate)
        .field("amount", &baseEmitter2::_defaultEmit)
        .field("maxParticles", &baseEmitter2::_maxParticles)
        .field("minLifetime", &baseEmitter2::_minRandomLifetime)
        .field("maxLifetime", &baseEmitter2::_maxRandomLifetime)
        .field("minSpeed", &baseEmitter2::_minRandomSpeed)
        .field("maxSpeed", &baseEmitter2::_maxRandomSpeed)
        .field("minDirection", &baseEmitter2::_minRandomDirection)
        .field("maxDirection", &baseEmitter2::_maxRandomDirection)
        .field("directionOffset", &baseEmitter2::_directionAngleOffset)
        .field("startRotation", &baseEmitter2::_startRotation)
        .field("minSpin", &baseEmitter2::_minRandomAngularVelocity)
        .field("maxSpin", &baseEmitter2::_maxRandomAngularVelocity)
        .field("startForce", &baseEmitter2::_startForce)
        .field("zOverLifeTime", &baseEmitter2::_zOverLifeTime)
        .field("space", &baseEmitter2::_simulationSpace)
        .field("gravity", &baseEmitter2::_gravityMultiplier)
        .field("force", &baseEmitter2::_force)
        .field("damping", &baseEmitter2::_damping)
        .field("shape", &baseEmitter2::_emitterShape)
        .field("radius", &baseEmitter2::_emitterRadius)
        .field("emitOffset", &baseEmitter2::_emitOffset)
        .field("lockZ", &baseEmitter2::_lockZ)
        .field("overrideDirection", &baseEmitter2::_overrideDirectionOnEmit)
        .field("overrideRotation", &baseEmitter2::_overrideRotationOnEmit);
}

void baseEmitter2::emit(Vector3 position, const Quaternion& rotation) {
    // The offset is not turned by `rotation`. With `_lockZ` the present z wins over position and
    // offset alike: an emitter at z 5 stays at 5. The move precedes the emission because
    // spawnOrigin reads the position.
    const Vector3 place = position + _emitOffset;
    setPosition3(_lockZ ? place.withZ(position3().z) : place);
    transform().setLocalRotation(rotation);
    emit(_defaultEmit);
}

Vector3 baseEmitter2::spawnOrigin() const {
    return _simulationSpace == simulationSpace::self ? Vector3{} : position3();
}

Vector3 baseEmitter2::getRandomSpawnOffset() const {
    // A circle's angles run counter-clockwise from the right.
    const auto circleAngle = [this](float degrees) {
        return mathr::halfPi - _directionAngleOffset - degrees * mathr::degToRad;
    };
    switch (_emitterShape) {
        case emitterShape::circle: return circle2::randomPointInCircle(_emitterRadius);
        case emitterShape::arc:
            // Going from clockwise to counter-clockwise swaps the ends: with no offset, directions
            // 0 to 90 become pi/2 to 0, so the maximum goes first.
            return circle2::randomPointInArc(_emitterRadius, circleAngle(_maxRandomDirection),
                                             circleAngle(_minRandomDirection));
        default: return {};
    }
}

void baseEmitter2::spawn(Vector3 position, const Quaternion& rotation) {
    if (!sceneObject().activeSelf()) pooledObject::spawn();
    emit(position, rotation);
}

void baseEmitter2::spawnDelayed(Vector3 position, const Quaternion& rotation, float delay) {
    // The lambda holds copies, since the caller's rotation may be gone when it runs.
    invoke("spawnEffect", delay, [=, this] { spawn(position, rotation); });
}

void baseEmitter2::onWake() {
    pooledObject::onWake();
    if (!randomizer) randomizer = plinthRandomizer::Current();
    if (PlayOnAwake) EmitEnabled = true;
}

void baseEmitter2::onFrame() {
    if (EmitEnabled) {
        // The remainder carries over: at rate 4 and 0.1 s a frame the timer reads 0.4, 0.8, 1.2,
        // then emits and keeps 0.2.
        _emitTimer += rtime::delta * _emitRate;
        if (_emitTimer >= 1) {
            _emitTimer -= 1;
            emit(_defaultEmit);
        }
    }
    // Runs with emission off too, so particles already out go on.
    step(rtime::smoothDelta);
}

iRandomNumberGenerator& baseEmitter2::random() const {
    // The fallback covers calls made before onWake has filled `randomizer`.
    return randomizer ? *randomizer : *plinthRandomizer::Current();
}

}  // namespace quern
