#pragma once

#include "quern/gui/control.h"

namespace quern {

/// A container that a finger drags along one axis behind a window. It moves its own object, whose children are the
/// content. Positions are world units on that axis, and velocities are units per frame.
class scrollListBase : public control, public iDragable {
public:
    static void describe(engine::TypeBuilder<scrollListBase>& type);

    virtual void Clear() = 0;
    virtual void Add(const Handle<control>& element) = 0;
    virtual void Remove(const Handle<control>& element) = 0;

    bool Horizontal() const { return _horizontal; }
    void setHorizontal(bool horizontal);
    /// A vector's value on the axis, and the reverse.
    float GetPos(Vector2 v) const { return _horizontal ? v.x : v.y; }
    Vector2 GetPos2(float p) const { return _horizontal ? Vector2{p, 0} : Vector2{0, p}; }
    float GetInverted(float v) const { return _invertDirection ? -v : v; }
    /// From its parent's space to the world.
    Vector2 TransformLocal(Vector2 p) const;

    float ScrollVelocity() const { return _scrollVelocity; }
    /// The speed, but at least the drag threshold.
    float AbsVelocity() const { return mathr::max(mathr::abs(_scrollVelocity), MinimumDragThreshold); }
    /// The finger's last move.
    float ScrollDelta() const { return GetPos(_assignedInput.delta()); }
    float Offset() const { return GetPos(_offset); }
    /// The window's length.
    float BoundSize() const { return GetPos(_boundsMax - _boundsMin); }
    /// The far end of the range, which starts at 0 and runs downwards.
    float ScrollBound() const { return _scrollBound - ScrollBoundExtend; }
    Vector2 ScrollBound2() const { return GetPos2(ScrollBound()); }
    /// The window's edge that positions are measured from.
    float AnchorPos() const { return GetPos(_anchorAtMin ? _boundsMin : _boundsMax); }

    /// How far it is beyond an end of the range; 0 inside.
    float GetOutOfBounds() const;
    bool IsOutOfBounds() const { return GetOutOfBounds() != 0; }
    Vector2 OutOfBounds2() const { return GetPos2(GetOutOfBounds()); }
    /// The position as shown, which gives way only partly beyond the ends.
    float ScrollPosition() const { return _scrollPos - GetOutOfBounds() * ScrollScaleWhenOutOfBounds; }
    Vector2 ScrollPosition2() const { return GetPos2(ScrollPosition()); }
    /// Its object's local coordinate.
    float RealPosition() const { return AnchorPos() + ScrollPosition() + Offset(); }
    Vector2 AbsolutePosition2() const { return GetPos2(RealPosition()); }
    /// 0 when there is nothing to scroll.
    float ScrollPercent() const { return ScrollBound() == 0 ? 0 : mathr::abs(RealPosition() / ScrollBound()); }
    virtual float GetDistanceCenter(float worldPosition) const { return mathr::abs(worldPosition - GetOutOfBounds()); }

    /// Shows only with the next `UpdatePosition`.
    void forceScrollPosition(float pos) { _scrollPos = pos; }
    virtual void UpdateScrollBound();
    /// Moves its object to the scroll position.
    virtual void UpdatePosition();

    /// Whether it holds a pointer, moved or not.
    bool IsDragging() const override { return _assignedInput.isAssigned(); }
    void StartDrag() override;
    void Drag() override;
    void ReleaseDrag() override;

    /// Its area is the window.
    Vector2 boundsMin() const override { return _boundsMin; }
    Vector2 boundsMax() const override { return _boundsMax; }
    void updateBounds() override;
    void onInput(worldPointer d) override;
    void release(inputPointer2& pointer) override;
    /// A touch that never became a drag is passed on to the elements.
    void release(worldPointer pointer) override;
    void onDrawGizmosSelected() override;

    void onFirstFrame() override { updateBounds(); }

    float ScrollBoundExtend = 0;              ///< More range at the far end.
    float ScrollDamping = 10;                 ///< The velocity lost in a second.
    float ScrollScaleWhenOutOfBounds = 0.5f;  ///< The share of a drag that counts beyond the ends.
    float ScrollBack = 0.1f;                  ///< The pull back into range, and towards a snap.
    float ScrollBackAcceleration = 10;
    float ScrollInertia = 0.1f;         ///< How fast the velocity follows a finger that slows down.
    float MinimumDragThreshold = 0.1f;  ///< The move that turns a touch into a drag.

protected:
    /// Measures the finger's move. False when the finger has gone.
    bool trackFinger();
    /// Moves with the finger, once it has gone far enough; false before that.
    bool followFinger(bool hasEnds);
    void dampVelocity(float seconds);
    /// Accelerates back into range. False when it is inside.
    bool scrollBack(float seconds);
    /// Sets the range for that many elements.
    void fitScrollBound(float spacing);
    int count() const { return static_cast<int>(_containedControls.size()); }

    bool _horizontal = false;
    bool _invertDirection = false;
    bool _anchorAtMin = false;
    bool _boundsExtendsScrollArea = false;  ///< The range is as long as the window.
    Vector2 _min;                           ///< The window's corners, in its parent's space.
    Vector2 _max;
    Vector2 _offset;
    std::vector<Handle<control>> _containedControls;

    Vector2 _boundsMin;
    Vector2 _boundsMax;
    float _scrollBound = 0;
    float _scrollVelocity = 0;
    float _scrollPos = 0;
    float _measuredDelta = 0;  ///< The finger's move since it landed.
    bool _moved = false;
    float _startDragPos = 0;

private:
    void drawMark(Vector2 position, float share, engine::Color color) const;
};

}  // namespace quern
