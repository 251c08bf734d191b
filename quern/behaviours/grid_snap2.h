#pragma once

#include <optional>

#include "quern/behaviours/quern_behaviour.h"

namespace quern {

/// Keeps its object on a grid of unit cells.
class gridSnap2 : public quernBehaviour {
public:
    static void describe(engine::TypeBuilder<gridSnap2>& type);

    /// The cell. Setting it snaps at once.
    point2 point() const { return _point; }
    void setPoint(point2 point);
    /// The world position, after a snap.
    Vector2 getPosition();

    /// Snaps if the cell, or without `ForceToGrid` the position, has changed.
    void snap();
    void forceSnap();
    /// Works out the nearest grid point and its cell, without moving.
    void snapToGrid();
    /// Takes the cell under the object.
    void updateXY();

    /// What an editor does while it is selected.
    void onDrawGizmosSelected();
    void onWake() override;
    void onLateFrame() override { snap(); }

    bool ForceToGrid = true;  ///< It sits in the middle of its cell; otherwise it snaps from wherever it is moved.
    int X = 0;                ///< The cell that it starts in.
    int Y = 0;

private:
    point2 _point;
    Vector2 _snapPos;
    std::optional<point2> _oldPoint;
    Vector2 _oldPos;
};

}  // namespace quern
