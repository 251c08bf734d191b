/*
 * Advances a sprite through the frames of an animation and decides what follows when they run out.
 * While the component is enabled, onFrame feeds scaled time to stepAnim, which moves the frame
 * index and hands an overrun to reachEnd; that loops, starts the queued animation, goes on to the
 * animation's successor, or disables the component. _lastFrameIndex remembers the frame on show so
 * that repeats are skipped, which is why code that swaps _currentAnim resets it to -1. The sign of
 * _animationSpeedScale is the playing direction.
 */
#include "quern/render/sprite_animated.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "quern/core/xml_node.h"

namespace quern {
namespace {

void warnInEditor(const std::string& message) {
    if (engine::Application::isEditor()) engine::logWarning(message);
}

// The lower bound keeps the duration positive even for a frame of length 0. The loop in stepAnim
// depends on that, as it subtracts this value until the gathered time is used up.
float displayTime(const spriteAnimation& anim, int frame) {
    return std::max(spriteAnimated::minFrameTime, anim.getFrameLength(frame));
}

/// The frame at a position, which may lie anywhere.
int frameAt(const spriteAnimation& anim, float position) {
    // The cap comes before the cast because converting a float beyond the int range is undefined:
    // with 7 frames, 1e10 becomes 7 and is then clamped to 6. NaN fails the comparison and gives
    // frame 0.
    return position > 0 ? anim.clampFrame(static_cast<int>(std::min<float>(position, anim.frameCount()))) : 0;
}

}  // namespace

void spriteAnimated::describe(engine::TypeBuilder<spriteAnimated>& type) {
    type.base<sprite>()
        .field("speed", &spriteAnimated::_animationSpeedScale)
        .field("frame", &spriteAnimated::_animatorFrame);
}

void spriteAnimated::setType(Handle<quern::spriteType> type) {
    sprite::setType(std::move(type));
    _currentAnim = tryGetAnim(0);
    _lastFrameIndex = -1;
    if (!awaitsAutoPlay()) setEnabled(false);
}

Handle<spriteAnimation> spriteAnimated::tryGetAnim(int index) const {
    return _spriteType ? _spriteType->tryGetAnim(index) : nullptr;
}

bool spriteAnimated::playAnim(int index) {
    const auto anim = tryGetAnim(index);
    if (anim) _currentAnimIndex = index;
    return playAnimInternal(anim);
}

bool spriteAnimated::playAnim(int index, float speedScale) {
    if (!playAnim(index)) return false;
    _animationSpeedScale = speedScale;
    return true;
}

bool spriteAnimated::playAnim(int index, float speedScale, int loops, loopMode loop) {
    const auto anim = tryGetAnim(index);
    if (!anim) return false;

    _currentAnimIndex = index;
    switchAnimInternal(anim, 0);
    DequeuAnim();
    rewind(loops, loop);
    _animationSpeedScale = speedScale;
    return true;
}

bool spriteAnimated::playAnim(std::string_view id, float speedScale, int loops, loopMode loopType, bool queued) {
    return playAnimQueued(indexOf(id), speedScale, loops, loopType, queued);
}

// The switch shows frame 0 and rewind then moves to the loop start, so with a loop start of 3 the
// listener can hear of both frames. A null animation returns before the queue is touched.
bool spriteAnimated::playAnimInternal(Handle<spriteAnimation> anim) {
    if (!switchAnimInternal(anim, 0)) return false;

    DequeuAnim();
    rewind(anim->loopCycles(), anim->loopMode(), anim->loopStart());
    return true;
}

bool spriteAnimated::switchAnim(int index) {
    _currentAnimIndex = index;
    if (switchAnimInternal(tryGetAnim(index), _currentFrameIndex)) return true;

    warnInEditor("Couldn't find animation " + std::to_string(index));
    return false;
}

bool spriteAnimated::switchAnimInternal(Handle<spriteAnimation> anim, int frame) {
    if (!anim) return false;

    _currentAnim = anim;
    _loopMode = anim->loopMode();
    _loops = anim->loopCycles();
    _lastFrameIndex = -1;
    setEnabled(true);
    // A frame number that the new animation lacks falls back to 0 instead of the nearest one:
    // frame 6 carried into an animation of 4 frames shows frame 0, not 3.
    setFrameInternal(anim, frame < anim->frameCount() ? frame : 0);
    if (Listener) Listener->OnAnimationPlay(*this);
    return true;
}

bool spriteAnimated::playAnimQueued(int index, float speedScale, int loops, loopMode loop, bool queued) {
    if (!queued) return playAnim(index, speedScale, loops, loop);

    setNextAnim(index, speedScale, loops, loop);
    setEnabled(true);
    return true;
}

void spriteAnimated::setNextAnim(int index, float speedScale) {
    // The loop settings are read now, not when the animation starts. An index without an animation
    // leaves an earlier queue entry in place.
    if (const auto anim = tryGetAnim(index)) setNextAnim(index, speedScale, anim->loopCycles(), anim->loopMode());
}

void spriteAnimated::setNextAnim(int index, float speedScale, int loops, loopMode loopType,
                                 std::optional<spriteFlags> flags) {
    _queuedAnim = {index, loops, loopType, speedScale, flags};
}

void spriteAnimated::setNextAnim(std::string_view id, float speedScale, int loops, loopMode loopType,
                                 std::optional<spriteFlags> flags) {
    setNextAnim(indexOf(id), speedScale, loops, loopType, flags);
}

void spriteAnimated::playQueued() {
    _queuedAnim ? playQueuedInternal() : stop();
}

// The entry is copied out first because playAnim clears the queue. Loop count and mode are written
// last because playAnim stores the animation's own values; it leaves the speed alone, so that can
// be set before.
void spriteAnimated::playQueuedInternal() {
    const animationQueued queued = *std::exchange(_queuedAnim, {});
    if (queued.Flags) replaceFlags(*queued.Flags);
    _animationSpeedScale = queued.SpeedScale;

    playAnim(queued.Index);
    _loops = queued.Loops;
    _loopMode = queued.LoopType;
}

bool spriteAnimated::setAnimationIndex(int index, int frame) {
    _currentAnimIndex = index;
    _currentAnim = tryGetAnim(index);
    _lastFrameIndex = -1;
    setFrame(frame);
    return true;
}

bool spriteAnimated::setAnimation(std::string_view id, int frame) {
    _currentAnim = _spriteType->findAnim(id);
    _lastFrameIndex = -1;
    setFrame(frame);
    return true;
}

// A null or empty animation leaves the current frame and its duration as they were. Both are
// stored before the frame is shown, because showing it may call the listener, and an animation
// started from there must not have its values overwritten.
void spriteAnimated::setFrameInternal(const Handle<spriteAnimation>& anim, int frame) {
    if (!anim || anim->frameCount() == 0) {
        return warnInEditor(name() + (anim ? " has no frames in animation" : " has no animation assigned"));
    }
    _currentFrameIndex = anim->clampFrame(frame);
    _nextFrameTick = displayTime(*anim, _currentFrameIndex);
    updateAnimFrame(anim, _currentFrameIndex);
}

void spriteAnimated::setPlaybackPercent(float percent) {
    setFrame(frameAt(*_currentAnim, EndFrameIndex() * percent));
}

void spriteAnimated::sample(float time) {
    if (_currentAnim) setFrame(_currentAnim->sample(time));
}

void spriteAnimated::updateAnimFrame(const Handle<spriteAnimation>& anim, int frame) {
    if (frame != _lastFrameIndex) updateAnimFrameForced(anim, frame);
}

void spriteAnimated::updateAnimFrameForced(const Handle<spriteAnimation>& anim, int frame) {
    setFrameInternal(anim->getFrame(frame));
    _lastFrameIndex = frame;
    if (Listener) Listener->OnAnimationFrame(*this, frame);
}

void spriteAnimated::rewind(int loops) {
    if (!_currentAnim) {
        rewind(loops, _loopMode);
    } else if (_currentAnim->loopStart() <= 0) {
        rewind(loops, _currentAnim->loopMode());
    } else {
        rewind(loops, _currentAnim->loopMode(), _currentAnim->loopStart());
    }
}

void spriteAnimated::rewind(int loops, loopMode loopType) {
    if (!_currentAnim) _currentFrameIndex = 0;
    rewind(loops, loopType, AnimationDirection() ? 0 : EndFrameIndex());
}

void spriteAnimated::rewind(int loops, loopMode loopType, int toFrame) {
    _loops = loops;
    _loopMode = loopType;
    _ticker = std::min(_ticker, 0.0f);
    _timer = 0;
    if (_currentAnim) setFrame(toFrame);
}

void spriteAnimated::stop() {
    DequeuAnim();
    if (_currentAnim) setFrame(0);
    setEnabled(false);
    _nextFrameTick = 0;
    if (Listener) Listener->OnPlaybackStopped(*this);
}

void spriteAnimated::onFrame() {
    if (rtime::stopped) return;

    if (_currentAnim) {
        stepAnim(_animationSpeedScale * rtime::smoothDelta);
    } else if (_queuedAnim) {
        playQueuedInternal();
    } else {
        setEnabled(false);
    }
}

// Moves past as many frames as the gathered time covers but shows just the one it lands on: with
// 0.25 seconds and frames of 0.1, it moves two frames and keeps about 0.05 for the next call. The
// listener does not hear of the frame passed over.
bool spriteAnimated::stepAnim(float t) {
    if (!_currentAnim) return true;

    _ticker += std::abs(t);
    _timer += std::abs(t);
    if (_ticker < _nextFrameTick) return false;

    const bool forward = t >= 0;
    const auto isInside = [this] { return _currentFrameIndex >= 0 && _currentFrameIndex < CurrentFrameCount(); };
    // This catches an animation without frames, and a frame number left over from a longer
    // animation after setType changed the current one.
    if (!isInside()) return reachEnd(forward);

    while (_ticker >= _nextFrameTick) {
        _ticker -= _nextFrameTick;
        _currentFrameIndex += forward ? 1 : -1;
        if (!isInside()) return reachEnd(forward);
        _nextFrameTick = displayTime(*_currentAnim, _currentFrameIndex);
    }
    updateAnimFrame();
    return false;
}

bool spriteAnimated::reachEnd(bool forward) {
    const bool hasFrames = CurrentFrameCount() > 0;
    // A loop count of -1 goes on for ever while nothing is queued, but gives way to a queued
    // animation at this end. A count of 2 gives two more rounds before anything else follows. Time
    // left over stays in _ticker when looping, whereas starting another animation drops it.
    if (hasFrames && (_queuedAnim ? _loops >= 1 : _loops != 0)) {
        onLoop(forward);
    } else if (_queuedAnim) {
        playQueuedInternal();
    } else if (_currentAnim->next()) {
        playNext();
    } else {
        // The listener comes last, so that whatever it starts stays as it left it.
        setEnabled(false);
        if (hasFrames) setFrame(forward ? EndFrameIndex() : 0);
        if (Listener) Listener->OnAnimationEnd(*this);
        return true;
    }
    return false;
}

// With 4 frames, pingPong runs 0 1 2 3 2 1 0 1: the forward end goes to frame 2, the backward end
// to frame 1. Reverse makes the speed negative, so later rounds run backward too. The default case
// returns to the last frame without reporting a loop.
void spriteAnimated::onLoop(bool forward) {
    if (_loops >= 1) --_loops;

    const int last = EndFrameIndex();
    switch (_loopMode) {
        case loopMode::pingPong:
            // The frame at the turn has had its time already.
            setAnimationDirection(!AnimationDirection());
            setFrame(forward ? last - 1 : 1);
            break;
        case loopMode::reverse:
            setAnimationDirection(false);
            setFrame(last);
            break;
        case loopMode::loop: setFrame(AnimationDirection() ? _currentAnim->loopStart() : last); break;
        default: setFrame(last); return;
    }
    if (Listener) Listener->OnAnimationLooped(*this);
}

void spriteAnimated::playNext() {
    const Handle<spriteAnimation> next = _currentAnim->next();
    const auto& own = _spriteType->animations();
    if (const auto listed = std::ranges::find(own, next); listed != own.end()) {
        _currentAnimIndex = static_cast<int>(listed - own.begin());
    }
    playAnimInternal(next);
}

void spriteAnimated::syncPlayback(const spriteAnimated& source) {
    _animationSpeedScale = source._animationSpeedScale;
    _timer = source._timer;
    setFrame(source._currentFrameIndex);
}

void spriteAnimated::syncPlaybackAndAnim(const spriteAnimated& source) {
    if (_currentAnimIndex == source._currentAnimIndex) return syncPlayback(source);

    _animationSpeedScale = source._animationSpeedScale;
    _timer = source._timer;
    setAnimationIndex(source._currentAnimIndex);
}

void spriteAnimated::syncPlaybackAndProperties(const spriteAnimated& source) {
    syncPlayback(source);
    setTint(source.tint());
    setFlags(source.flags());
}

// Matches the position by fraction, then scales the speed so that both rounds take equally long:
// with 2 seconds here and a source of 1 second at 25 percent, it samples at 0.5 seconds and plays
// at twice the source's speed. A source of zero length leaves the speed alone, which avoids a
// division by zero.
void spriteAnimated::syncPlaybackScaled(const spriteAnimated& source) {
    const float ownTime = _currentAnim->getTotalTime();
    const float sourceTime = source._currentAnim->getTotalTime();
    sample(ownTime * source.CurrentTimePercent());
    if (sourceTime > 0) _animationSpeedScale = ownTime / sourceTime * source._animationSpeedScale;
}

void spriteAnimated::setAnimationDirection(bool forward) {
    if (forward != AnimationDirection()) _animationSpeedScale = -_animationSpeedScale;
}

void spriteAnimated::GetCurrentFrameData(float& length, Vector2& offset, int& eventId) const {
    _currentAnim->getFrameData(_currentFrameIndex, offset, length, eventId);
}

void spriteAnimated::updateAnimatedProperties() {
    if (CurrentFrameCount() > 0) {
        // The listener may replace _currentAnim, so a copied handle keeps this animation for the
        // getFrame call that follows.
        const Handle<spriteAnimation> anim = _currentAnim;
        const int frame = _currentFrameIndex = frameAt(*anim, _animatorFrame);
        if (std::exchange(_lastFrameIndex, frame) != frame) {
            if (Listener) Listener->OnAnimationFrame(*this, frame);
            _frame = anim->getFrame(frame);
        }
        if (!hasFrame()) _frame = anim->getFrame(0);
        updateUVs();
    }
    sprite::updateAnimatedProperties();
}

bool spriteAnimated::tryInitialize() {
    if (!sprite::tryInitialize()) return false;
    playAnimInternal(_currentAnim);
    return true;
}

void spriteAnimated::clone(iCloneable* source) {
    // Asked first: being cloned stops the source.
    const auto* other = dynamic_cast<const spriteAnimated*>(source);
    const int playing = other && other->IsAnimating() ? other->_currentAnimIndex : -1;

    sprite::clone(source);
    // An index of -1 finds no animation, so nothing is started when the source was not playing.
    playAnim(playing);
}

xmlNode spriteAnimated::toXml() const {
    xmlNode node = sprite::toXml();
    node.name = "SpriteAnimated";
    node.createAttribute("AnimationSpeedScale", _animationSpeedScale);
    return node;
}

void spriteAnimated::fromXml(const xmlNode& node) {
    sprite::fromXml(node);
    _animationSpeedScale = node.tryGetAttributeFloat("AnimationSpeedScale", 1);
    playAnim(node.tryGetAttributeInt("AutoPlay", -1));
}

}  // namespace quern
