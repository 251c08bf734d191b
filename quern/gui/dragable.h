#pragma once

#include "quern/gui/control.h"

namespace quern {

/// Turns the first finger into the start, the steps and the end of a drag. A derived class moves things in `Drag`.
class Dragable : public control, public iDragable {
public:
    static void describe(engine::TypeBuilder<Dragable>& type);

    bool IsDragging() const override { return _dragging; }
    void StartDrag() override;
    void Drag() override {}
    void ReleaseDrag() override;

    void onInput(worldPointer d) override;
    using control::release;
    void release(worldPointer) override { ReleaseDrag(); }

    void onLateFrame() override;

protected:
    bool _dragging = false;
    Vector2 _startDrag;
    Vector2 _dragDirectionVector{0, 1};
    float _minDragDelta = 0.1f;            ///< The move that starts a drag.
    float _maxDragDelta = 2;               ///< A longer move before the start cancels it.
    float _dragDirectionAngle = 0;         ///< Degrees clockwise from up.
    float _dragDirectionLimitDegrees = 0;  ///< How far a move may stray from that direction; 0 allows all.

private:
    void watchForStart();
};

}  // namespace quern
