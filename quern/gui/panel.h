#pragma once

#include "quern/gui/control.h"

namespace quern {

/// Lays controls out in rows inside its own bounds.
class panel : public control {
public:
    static void describe(engine::TypeBuilder<panel>& type);

    Vector2 ContentInset() const { return _contentInset; }
    Vector2 ElementSize() const { return _elementSize; }
    Vector2 ElementScale() const { return _elementScale; }
    void setElementScale(Vector2 scale) { _elementScale = scale; }
    /// The local position of a cell.
    Vector2 getLocalPos(int index) const;

    /// Forgets the controls and leaves them where they are.
    virtual void clear() { _containedControls.clear(); }
    /// Makes the control a child, in the next cell.
    virtual void add(const Handle<control>& element);
    /// Makes the control a child that forwards its pointers to the panel. `add` does not call it.
    virtual void onAdd(const Handle<control>& element);

    /// Outlines the area of the cells.
    void debugDrawBounds(engine::Color color, float duration = 0) const override;

protected:
    bool _centerX = false;
    int _anchor = 0;  ///< Scene files may carry it; it has no effect.
    rectangleAnchor2 _rectAnchor = rectangleAnchor2::center;
    float _contentZ = -1;
    Vector2 _contentInset;
    Vector2 _elementSize{100, 100};
    Vector2 _elementScale{1, 1};
    std::vector<Handle<control>> _containedControls;
};

}  // namespace quern
