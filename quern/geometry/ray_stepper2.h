#pragma once

#include "quern/core/point2.h"
#include "quern/geometry/ray2.h"

namespace quern {

struct pointRect2;

/// Walks the grid cells that a line crosses, one step along x or y at a time. Ties go to y.
class rayStepper2 {
public:
    rayStepper2() = default;
    rayStepper2(point2 a, point2 b) { initializeLine(a, b); }
    rayStepper2(float pointAx, float pointAy, float pointBx, float pointBy);
    rayStepper2(float originX, float originY, float directionX, float directionY, float distance);

    /// Sets up a walk between the centres of two cells, or between two positions.
    void initializeLine(point2 a, point2 b);
    void initializeLine(Vector2 pointA, Vector2 pointB);
    void initializeLine(float aX, float aY, float bX, float bY);
    /// Sets up a walk of a distance along a direction of any length.
    void initializeRay(Vector2 origin, Vector2 direction, float distance);
    void initializeRay(const ray2& ray, float distance);
    void initializeRay(float originX, float originY, float directionX, float directionY, float distance);
    /// Sets up a walk from origin to origin + direction.
    void initializeRay(Vector2 origin, Vector2 direction);
    /// Sets up a walk whose end and unit direction are both known.
    void initializeRay(float originX, float originY, float endPointX, float endPointY, float directionX,
                       float directionY);

    /// Goes back to the first cell.
    void reset();
    /// Moves `current` one cell; false, without moving, when the walk is over.
    bool step();
    /// The same, taking a rectangle along.
    bool step(pointRect2& moveWithBounds);
    /// Steps without looking at the count.
    void forceStep();
    void forceStep(pointRect2& moveWithBounds);

    /// The step that comes next.
    point2 nextStepDirection() const { return nextStepDirection(stepPosition, stepDirection); }
    /// An estimate of the last step, and its opposite.
    point2 previousStepDirection() const { return previousStepDirection(stepPosition, stepDelta.x, stepDirection); }
    point2 stepBackDirection() const { return stepBackDirection(stepPosition, stepDelta.x, stepDirection); }

    /// Shifts the whole walk by whole cells.
    void move(point2 amount);
    void move(int x, int y) { move(point2(x, y)); }
    void setStart(point2 point) { move(point - start); }

    // The same walk on state that the caller holds, without an end.

    /// Fills in the state for a ray and gives its first cell.
    static point2 initializeRay(Vector2 origin, Vector2 direction, point2& stepDirection, Vector2& stepDelta,
                                Vector2& startStep);
    /// Works out the distances to the first grid lines, which pass through cellBoundary, and between later ones.
    static void intializeDeltas(float originX, float originY, float dirX, float dirY, point2 cellBoundary,
                                point2 stepDirection, Vector2& stepDelta, Vector2& startStep);
    static void step(point2& current, point2 stepDir, Vector2& stepPosition, Vector2 stepDelta);
    /// The cell that the next step leads to.
    static point2 calculateNext(point2 current, Vector2 stepPosition, point2 stepDirection);
    static point2 nextStepDirection(Vector2 stepPosition, point2 stepDirection);
    static point2 previousStepDirection(Vector2 stepPosition, float stepDeltaX, point2 stepDirection);
    static point2 stepBackDirection(Vector2 stepPosition, float stepDeltaX, point2 stepDirection);

    point2 start;
    point2 end;
    Vector2 Origin;
    Vector2 Direction;
    Vector2 startStep;  ///< Per axis, the distance along the ray to the first grid line.
    point2 current;
    Vector2 stepPosition;  ///< Per axis, the distance to the next grid line.
    Vector2 stepDelta;     ///< Per axis, the distance between grid lines.
    point2 stepDirection;  ///< -1 or 1 per axis.
    int manhattanDistanceLeft = 0;
};

}  // namespace quern
