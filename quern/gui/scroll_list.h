#pragma once

#include "quern/gui/scroll_list_base.h"

namespace quern {

/// A list of evenly spaced elements. It can settle on one, loop for ever, and shrink those far from the middle.
class scrollList : public scrollListBase {
public:
    static void describe(engine::TypeBuilder<scrollList>& type);

    void Clear() override;
    /// Appends and places an element. Before the first frame that is all it takes; later, call `OnAdd` first.
    void Add(const Handle<control>& element) override;
    void Remove(const Handle<control>& element) override;
    /// Makes an element a child that forwards its pointers to the list.
    virtual void OnAdd(const Handle<control>& element);

    float Spacing() const { return GetPos(_elementSize); }
    /// Puts a transform at the place of that index.
    void SetPosition(engine::Transform& t, int index) const;
    /// Places, and if asked scales, all elements.
    void RepositionControls();

    int WrapLooped(int index) const { return count() == 0 ? index : index % count(); }
    /// Turns the ring of elements; it shows with the next `RepositionControls`.
    void forceLoopPosition(int pos) { _loopPosition = pos; }
    /// Trades whole spacings of the scroll position for turns of the ring.
    void LoopWrapAll();

    /// The element that it rests on; -1 and none when it is empty.
    int SnappedIndex() const;
    Handle<control> SnappedElement() const;

    void UpdateScrollBound() override { fitScrollBound(Spacing()); }
    void StartDrag() override;
    void Drag() override;

    void onFirstFrame() override;
    void onFrame() override;

    bool SimpleFlick = false;  ///< With `Snap`, any drag moves exactly one element.
    bool Snap = false;
    float SnapAcceleration = 5;
    float SnapThreshold = 0.1f;      ///< The speed at which snapping begins, and the distance at which it ends.
    float SnapLowThreshold = 0.05f;  ///< Above this speed it goes one element further.
    bool LoopContent = false;
    float LoopOffset = 0;  ///< Shifts the point at which the ring turns.
    bool ScaleElementsFromCenter = false;
    bool ScaleElementsInverse = false;
    float ScaleElementsAmount = 0.25f;
    float MinElementScale = 0.5f;
    float ScrollScaleOffset = 0;  ///< Where the middle is, in the world.

private:
    enum class snapState { idle, slowing, seeking, scrolledBack };

    float snappedPosition() const;
    void flick();
    /// Moves without a finger. False when it stands still.
    bool coast(float seconds);
    void settle(float seconds);
    void reportSnap();
    float elementScale(const control& element) const;

    Vector2 _elementSize{1, 1};
    int _loopPosition = 0;
    snapState _snapping = snapState::idle;
    float _snapNearest = 0;
};

}  // namespace quern
