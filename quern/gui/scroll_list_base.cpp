#include "quern/gui/scroll_list_base.h"

#include "engine/platform/application.h"
#include "quern/render/drawing.h"

namespace quern {

void scrollListBase::describe(engine::TypeBuilder<scrollListBase>& type) {
    using self = scrollListBase;
    type.base<control>()
        .field("_horizontal", &self::_horizontal)
        .field("_invertDirection", &self::_invertDirection)
        .field("_anchorAtMin", &self::_anchorAtMin)
        .field("_boundsExtendsScrollArea", &self::_boundsExtendsScrollArea)
        .field("_min", &self::_min)
        .field("_max", &self::_max)
        .field("_offset", &self::_offset)
        .field("_containedControls", &self::_containedControls)
        .field("ScrollBoundExtend", &self::ScrollBoundExtend)
        .field("ScrollDamping", &self::ScrollDamping)
        .field("ScrollScaleWhenOutOfBounds", &self::ScrollScaleWhenOutOfBounds)
        .field("ScrollBack", &self::ScrollBack)
        .field("ScrollBackAcceleration", &self::ScrollBackAcceleration)
        .field("ScrollInertia", &self::ScrollInertia)
        .field("MinimumDragThreshold", &self::MinimumDragThreshold);
}

void scrollListBase::setHorizontal(bool horizontal) {
    _horizontal = horizontal;
    UpdatePosition();
}

Vector2 scrollListBase::TransformLocal(Vector2 p) const {
    const auto parent = transform().parent();
    return parent ? parent->transformPoint({p.x, p.y, 0}).xy() : p;
}

float scrollListBase::GetOutOfBounds() const {
    const float position = GetInverted(_scrollPos);
    if (position > 0) return _scrollPos;
    return position < ScrollBound() ? GetInverted(position - ScrollBound()) : 0;
}

void scrollListBase::updateBounds() {
    _boundsMin = TransformLocal(_min);
    _boundsMax = TransformLocal(_max);
    UpdateScrollBound();
}

void scrollListBase::UpdateScrollBound() {
    _scrollBound = _boundsExtendsScrollArea ? -mathr::abs(BoundSize()) : 0;
}

void scrollListBase::fitScrollBound(float spacing) {
    _scrollBound = -mathr::max(mathr::abs(spacing * static_cast<float>(count() + 1)) - mathr::abs(BoundSize()), 0.0f);
}

void scrollListBase::UpdatePosition() {
    Vector3 position = transform().localPosition();
    (_horizontal ? position.x : position.y) = RealPosition();
    transform().setLocalPosition(position);

    if (engine::Application::isEditor()) {
        drawMark(OutOfBounds2(), 0.03f, engine::Color::magenta());
        drawMark(ScrollBound2(), 0.025f, engine::Color::blue());
        drawMark(position.xy(), 0.02f, engine::Color::cyan());
    }
}

void scrollListBase::onInput(worldPointer d) {
    _moved = false;
    StartDrag();
    _assignedInput = d;
}

void scrollListBase::StartDrag() {
    _scrollVelocity = 0;
    _measuredDelta = 0;
    _startDragPos = _scrollPos;
    _assignedInput.setState(inputPointer2::guiInteraction);
}

void scrollListBase::Drag() {
    if (trackFinger()) followFinger(true);
}

bool scrollListBase::trackFinger() {
    if (!_assignedInput.isActive()) {
        ReleaseDrag();
        return false;
    }

    _assignedInput.update();
    _measuredDelta += ScrollDelta();
    return true;
}

bool scrollListBase::followFinger(bool hasEnds) {
    if (!_assignedInput.isDragging()) {
        if (mathr::abs(_measuredDelta) <= MinimumDragThreshold) return false;
        _assignedInput.setState(inputPointer2::dragging);
        _moved = true;
    }

    const float delta = ScrollDelta();
    const bool speedsUp = mathr::abs(delta) > mathr::abs(_scrollVelocity);
    _scrollVelocity = speedsUp ? delta : mathr::lerpClamped(ScrollInertia * rtime::smoothDelta, _scrollVelocity, delta);
    _scrollPos += hasEnds && IsOutOfBounds() ? delta * ScrollScaleWhenOutOfBounds : delta;
    UpdatePosition();
    return true;
}

void scrollListBase::dampVelocity(float seconds) {
    _scrollVelocity = mathr::seekLinear(_scrollVelocity, 0, seconds * ScrollDamping);
}

bool scrollListBase::scrollBack(float seconds) {
    const float overshoot = GetOutOfBounds();
    if (overshoot == 0) return false;

    const float distance = mathr::sign(overshoot, mathr::max(mathr::abs(overshoot), MinimumDragThreshold));
    _scrollVelocity = mathr::seekLinear(_scrollVelocity, -seconds * distance * ScrollBack,
                                        seconds * ScrollBackAcceleration * AbsVelocity());
    return true;
}

void scrollListBase::ReleaseDrag() {
    if (IsDragging()) release(_assignedInput);
}

void scrollListBase::release(inputPointer2& pointer) {
    if (_assignedInput.pointer == &pointer) ReleaseDrag();
}

void scrollListBase::release(worldPointer pointer) {
    if (IsDragging() && pointer.pointer != _assignedInput.pointer) return;

    if (!std::exchange(_moved, false)) {
        pointer.setState(inputPointer2::guiInteraction);
        for (const auto& element : std::vector(_containedControls)) {
            if (element) element->release(pointer);
        }
    }
    _measuredDelta = 0;
    control::release(pointer);
}

void scrollListBase::onDrawGizmosSelected() {
    control::onDrawGizmosSelected();
    updateBounds();
    drawMark(ScrollBound2(), 0.04f, engine::Color::red());
}

void scrollListBase::drawMark(Vector2 position, float share, engine::Color color) const {
    drawing::debugDrawCircle2(position, BoundSize() * share, color);
}

}  // namespace quern
