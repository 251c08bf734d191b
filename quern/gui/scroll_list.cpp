/*
 * Moves a list by finger, by momentum and by snapping to elements. Each frame first damps the
 * velocity, then either follows the drag or coasts, where settle steers the velocity towards a
 * resting place. The snap state goes from slowing to seeking to idle, and a flick jumps straight
 * to seeking. A looping list keeps its scroll position near zero and instead shifts which element
 * stands at which place.
 */
#include "quern/gui/scroll_list.h"

#include <algorithm>

#include "quern/engine/extensions/transform_extensions.h"

namespace quern {

namespace {

/// The share of a spacing that a flick adds to the velocity.
constexpr float flickPush = 0.05f;

}  // namespace

void scrollList::describe(engine::TypeBuilder<scrollList>& type) {
    using self = scrollList;
    type.base<scrollListBase>()
        .alias("Quern.Plinth.Gui.ScrollList")
        .field("SimpleFlick", &self::SimpleFlick)
        .field("Snap", &self::Snap)
        .field("SnapAcceleration", &self::SnapAcceleration)
        .field("SnapThreshold", &self::SnapThreshold)
        .field("SnapLowThreshold", &self::SnapLowThreshold)
        .field("_elementSize", &self::_elementSize)
        .field("LoopContent", &self::LoopContent)
        .field("LoopOffset", &self::LoopOffset)
        .field("_loopPosition", &self::_loopPosition)
        .field("ScaleElementsFromCenter", &self::ScaleElementsFromCenter)
        .field("ScaleElementsInverse", &self::ScaleElementsInverse)
        .field("ScaleElementsAmount", &self::ScaleElementsAmount)
        .field("MinElementScale", &self::MinElementScale)
        .field("ScrollScaleOffset", &self::ScrollScaleOffset);
}

void scrollList::Clear() {
    _containedControls.clear();
    _scrollBound = 0;
}

void scrollList::Add(const Handle<control>& element) {
    _containedControls.push_back(element);
    SetPosition(element->transform(), count() - 1);
    UpdateScrollBound();
}

void scrollList::Remove(const Handle<control>& element) {
    const auto found = std::ranges::find(_containedControls, element);
    // Taken before the erase, which invalidates the iterator. Removing index 1 of 4 moves the last
    // two up by one place; an element that is not found gives the count, so the loop does nothing.
    const auto gap = static_cast<int>(found - _containedControls.begin());
    if (found != _containedControls.end()) _containedControls.erase(found);

    for (int i = gap; i < count(); ++i) {
        if (_containedControls[i]) SetPosition(_containedControls[i]->transform(), i);
    }
    UpdateScrollBound();
}

void scrollList::OnAdd(const Handle<control>& element) {
    element->setInputForwarder(this);
    if (element->transform().parent() != &transform()) element->transform().setParent(&transform());
}

void scrollList::SetPosition(engine::Transform& t, int index) const {
    const int place = LoopContent ? WrapLooped(index + _loopPosition) : index;
    plinthExtensions::setLocalPosition(t, GetPos2(Spacing() * static_cast<float>(place)));
}

void scrollList::RepositionControls() {
    for (int i = 0; i < count(); ++i) {
        const auto& element = _containedControls[i];
        // An empty handle is skipped but still keeps its place, since places follow the index.
        if (!element) continue;

        // The position must be set first, because the scale is worked out from it.
        SetPosition(element->transform(), i);
        if (ScaleElementsFromCenter) {
            const float scale = elementScale(*element);
            element->transform().setLocalScale({scale, scale, 1});
        }
    }
}

float scrollList::elementScale(const control& element) const {
    const float halfWindow = BoundSize() / 2;
    const float distance = mathr::abs(GetOutOfBounds() + ScrollScaleOffset - GetPos(element.position2()));
    // With half a window of 200, an amount of 1 and a minimum of 0.6, an element 50 from the
    // centre has a share of 0.25: its scale is 0.9, or 0.7 when inverse.
    const float share = mathr::isZero(halfWindow) ? 0 : distance / halfWindow * ScaleElementsAmount;
    return ScaleElementsInverse ? mathr::lerpClamped(share, MinElementScale, 1)
                                : mathr::lerpClamped(share, 1, MinElementScale);
}

void scrollList::LoopWrapAll() {
    if (count() == 0 || Spacing() == 0) return;

    // With a spacing of 100 and no offsets, position 260 makes 3 turns: the scroll position
    // becomes -40 and the elements shift by three places, so the view does not jump.
    const int turns = mathr::roundInt((_scrollPos + Offset() + LoopOffset) / Spacing());
    if (turns == 0) return;

    _loopPosition = mathr::circularWrap(_loopPosition + turns, 0, count());
    _scrollPos -= Spacing() * static_cast<float>(turns);
    // The target shifts by the same amount, or a running snap would head for another element.
    _snapNearest -= Spacing() * static_cast<float>(turns);
    UpdatePosition();
    RepositionControls();
}

int scrollList::SnappedIndex() const {
    const int last = count() - 1;
    // An empty list gives -1, which SnappedElement must rule out before it indexes.
    if (last <= 0) return last;

    if (!LoopContent) {
        // Halfway through 5 elements is 0.5 * 4, so index 2, if the loop position is 0.
        return mathr::circularWrap(
            mathr::roundInt(mathr::saturate(ScrollPercent()) * static_cast<float>(last)) + _loopPosition, 0, last);
    }
    // Looks for the element within half a spacing of zero. The last one is not tested, as it is
    // the answer when no other fits.
    for (int i = 0; i < last; ++i) {
        const auto& element = _containedControls[i];
        if (element && mathr::isZero(GetPos(element->position2()), mathr::abs(Spacing() / 2))) return i;
    }
    return last;
}

Handle<control> scrollList::SnappedElement() const {
    return count() == 0 ? nullptr : _containedControls.at(SnappedIndex());
}

float scrollList::snappedPosition() const {
    return Spacing() == 0 ? _scrollPos : mathr::snap(_scrollPos, Spacing());
}

void scrollList::StartDrag() {
    scrollListBase::StartDrag();
    // A flick counts from here, so it goes one element on from where the drag began, however far
    // the finger has moved.
    _startDragPos = snappedPosition();
}

void scrollList::Drag() {
    if (!trackFinger()) return;

    if (SimpleFlick && Snap) {
        // In this mode the list does not follow the finger; it waits until the move is long enough
        // and then flicks once.
        if (mathr::abs(_measuredDelta) > MinimumDragThreshold) flick();
    } else if (followFinger(!LoopContent)) {
        _snapping = snapState::slowing;
    }
}

void scrollList::flick() {
    const float step = mathr::sign(_measuredDelta, Spacing());
    _snapping = snapState::seeking;
    // From 200 with a spacing of 100, a flick aims at 300 or 100 and pushes the velocity by 5 in
    // that direction.
    _snapNearest = _startDragPos + step;
    _scrollVelocity += step * flickPush;

    // The pointer keeps its finger, so that the rest of the swipe is offered to nobody.
    _assignedInput.pointer->setAssignedObject(nullptr);
    // The reset comes last, because the lines before it still work through the held pointer.
    _assignedInput.setState(inputPointer2::noInteraction);
    _assignedInput.reset();
}

void scrollList::onFirstFrame() {
    updateBounds();
    // Goes over a copy, so that changes to the list during OnAdd cannot invalidate the loop.
    for (const auto& element : std::vector(_containedControls)) {
        if (element) OnAdd(element);
    }
    if (LoopContent) LoopWrapAll();
    // Still needed after the wrap, which returns early when there is nothing to turn.
    RepositionControls();
}

void scrollList::onFrame() {
    const float seconds = rtime::smoothDelta;
    if (seconds <= 0) return;

    dampVelocity(seconds);
    if (IsDragging()) {
        Drag();
        if (LoopContent) LoopWrapAll();
    } else if (!coast(seconds)) {
        return;
    }
    if (ScaleElementsFromCenter) RepositionControls();
}

bool scrollList::coast(float seconds) {
    // Only a list with ends can be pulled back. While that lasts settle does not run, so the snap
    // is reported once the pull is over.
    if (!LoopContent && scrollBack(seconds)) {
        _snapping = snapState::scrolledBack;
    } else if (Snap && count() > 0 && Spacing() != 0) {
        settle(seconds);
    }
    if (mathr::isZero(_scrollVelocity)) return false;

    // The velocity is a distance per frame; settle has already worked the time into it.
    _scrollPos += _scrollVelocity;
    if (LoopContent) LoopWrapAll();
    UpdatePosition();
    return true;
}

void scrollList::settle(float seconds) {
    const float speed = mathr::abs(_scrollVelocity);
    if (_snapping == snapState::slowing && speed <= SnapThreshold) {
        _snapping = snapState::seeking;
        // At 260 with a spacing of 100 the nearest place is 300. A slow list goes there, while one
        // still faster than the low threshold moves one spacing further in its direction, to 400
        // when moving up.
        _snapNearest =
            snappedPosition() + (speed > SnapLowThreshold ? mathr::sign(_scrollVelocity, mathr::abs(Spacing())) : 0);
    }

    if (_snapping == snapState::scrolledBack) {
        reportSnap();
    } else if (_snapping == snapState::seeking) {
        // The wanted speed shrinks with the distance left, so the list brakes as it arrives.
        const float wanted = seconds * (_snapNearest - _scrollPos) * ScrollBack;
        _scrollVelocity = mathr::seekLinear(_scrollVelocity, wanted, seconds * SnapAcceleration * AbsVelocity());
        if (!mathr::approximately(_scrollPos, _snapNearest, SnapThreshold)) return;

        _scrollPos = _snapNearest;
        reportSnap();
        _scrollVelocity = 0;
    }
}

void scrollList::reportSnap() {
    // Set before the call, so that a state which the receiver brings about in OnSnap is not
    // overwritten.
    _snapping = snapState::idle;
    if (eventReciver()) eventReciver()->OnSnap(*this);
}

}  // namespace quern
