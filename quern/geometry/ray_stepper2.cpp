/*
 * Walks a grid along a line by always crossing the nearer of the next vertical and the next
 * horizontal grid line. The instance setups all end in the initializeRay that takes an end point,
 * which fills in the start state and then calls reset to begin the walk. Each step moves `current`
 * along one axis and pushes that axis's next crossing further out, while a count of remaining
 * steps decides when step() ends. The static functions hold the actual algorithm and work on state
 * passed in, so callers can run it without an instance.
 */
#include "quern/geometry/ray_stepper2.h"

#include <cmath>

#include "quern/core/mathr.h"
#include "quern/core/point_rect2.h"
#include "quern/geometry/vmath.h"

namespace quern {
namespace {

void initializeAxis(float origin, float direction, int boundary, int sign, float& delta, float& firstStep) {
    const float reciprocal = 1 / direction;
    if (!std::isfinite(reciprocal)) {
        // A zero direction never reaches a grid line on this axis. Infinity keeps the axis from
        // being chosen, and returning here avoids infinity times zero, a NaN, when the origin lies
        // exactly on the boundary.
        delta = firstStep = engine::infinity;
        return;
    }
    // Both results come out positive for either sign of direction. With origin 2.25, boundary 2
    // and direction -0.5, the reciprocal is -2, the first crossing lies at 0.5 and later ones are
    // 2 apart.
    firstStep = reciprocal * (static_cast<float>(boundary) - origin);
    delta = reciprocal * static_cast<float>(sign);
}

}  // namespace

rayStepper2::rayStepper2(float pointAx, float pointAy, float pointBx, float pointBy) {
    initializeLine(pointAx, pointAy, pointBx, pointBy);
}

rayStepper2::rayStepper2(float originX, float originY, float directionX, float directionY, float distance) {
    initializeRay(originX, originY, directionX, directionY, distance);
}

void rayStepper2::initializeLine(point2 a, point2 b) {
    initializeLine(vmath::vectorCenter(a), vmath::vectorCenter(b));
}

void rayStepper2::initializeLine(Vector2 pointA, Vector2 pointB) {
    const Vector2 direction = vmath::normalized(pointB - pointA);
    // Passing pointB itself, not a distance, keeps the end cell free of rounding from scaling the
    // direction back up.
    initializeRay(pointA.x, pointA.y, pointB.x, pointB.y, direction.x, direction.y);
}

void rayStepper2::initializeLine(float aX, float aY, float bX, float bY) {
    initializeLine(Vector2{aX, aY}, Vector2{bX, bY});
}

void rayStepper2::initializeRay(Vector2 origin, Vector2 direction, float distance) {
    const float squared = vmath::sqrmag(direction);
    // A zero direction is left alone; the end point then equals the origin and the walk has no
    // steps.
    if (squared > 0 && !mathr::isOne(squared)) direction /= mathr::sqrt(squared);

    const Vector2 endPoint = origin + direction * distance;
    initializeRay(origin.x, origin.y, endPoint.x, endPoint.y, direction.x, direction.y);
}

void rayStepper2::initializeRay(const ray2& ray, float distance) {
    initializeRay(ray.origin, ray.direction, distance);
}

void rayStepper2::initializeRay(float originX, float originY, float directionX, float directionY, float distance) {
    initializeRay(Vector2{originX, originY}, Vector2{directionX, directionY}, distance);
}

void rayStepper2::initializeRay(Vector2 origin, Vector2 direction) {
    // The direction is made unit length further on, so its original length has to be passed as the
    // distance.
    initializeRay(origin, direction, vmath::mag(direction));
}

void rayStepper2::initializeRay(float originX, float originY, float endPointX, float endPointY, float directionX,
                                float directionY) {
    Origin = {originX, originY};
    Direction = {directionX, directionY};
    start = initializeRay(Origin, Direction, stepDirection, stepDelta, startStep);
    end = vmath::point(Vector2{endPointX, endPointY});
    // Must come last, since it copies start and startStep and counts the steps from start to end.
    reset();
}

void rayStepper2::reset() {
    current = start;
    stepPosition = startStep;
    // A step changes one coordinate by one, so the sum of both differences is the number of steps.
    // From cell (0, 0) to (4, 3) that is 7 steps and 8 cells, the first included.
    manhattanDistanceLeft = point2::manhattanDistance(start, end);
}

bool rayStepper2::step() {
    if (manhattanDistanceLeft == 0) return false;
    forceStep();
    return true;
}

bool rayStepper2::step(pointRect2& moveWithBounds) {
    if (manhattanDistanceLeft == 0) return false;
    forceStep(moveWithBounds);
    return true;
}

void rayStepper2::forceStep() {
    // Forced steps are counted too, so each one uses up a step that step() would otherwise have
    // given.
    --manhattanDistanceLeft;
    step(current, stepDirection, stepPosition, stepDelta);
}

void rayStepper2::forceStep(pointRect2& moveWithBounds) {
    // The rectangle moves before the walker does: forceStep advances stepPosition, after which
    // nextStepDirection would describe the step after this one.
    moveWithBounds.min += nextStepDirection();
    moveWithBounds.max += nextStepDirection();
    forceStep();
}

void rayStepper2::move(point2 amount) {
    // Whole cells leave the distances to the grid lines and the remaining count unchanged, so only
    // the three cells need shifting.
    start += amount;
    current += amount;
    end += amount;
}

point2 rayStepper2::initializeRay(Vector2 origin, Vector2 direction, point2& stepDirection, Vector2& stepDelta,
                                  Vector2& startStep) {
    const point2 cell = vmath::point(origin);
    stepDirection = point2(mathr::signInt(direction.x), mathr::signInt(direction.y));
    // A cell's own coordinate is its low side. Moving in the positive direction, the first line
    // crossed is the high side, one further; otherwise it is the low side.
    const point2 boundary = cell + point2(stepDirection.x > 0 ? 1 : 0, stepDirection.y > 0 ? 1 : 0);
    intializeDeltas(origin.x, origin.y, direction.x, direction.y, boundary, stepDirection, stepDelta, startStep);
    return cell;
}

void rayStepper2::intializeDeltas(float originX, float originY, float dirX, float dirY, point2 cellBoundary,
                                  point2 stepDirection, Vector2& stepDelta, Vector2& startStep) {
    initializeAxis(originX, dirX, cellBoundary.x, stepDirection.x, stepDelta.x, startStep.x);
    initializeAxis(originY, dirY, cellBoundary.y, stepDirection.y, stepDelta.y, startStep.y);
}

void rayStepper2::step(point2& current, point2 stepDir, Vector2& stepPosition, Vector2 stepDelta) {
    // The cell is moved before stepPosition changes, because both lines pick the axis by the same
    // comparison and must agree.
    current = calculateNext(current, stepPosition, stepDir);
    const int axis = stepPosition.x < stepPosition.y ? 0 : 1;
    stepPosition[axis] += stepDelta[axis];
}

point2 rayStepper2::calculateNext(point2 current, Vector2 stepPosition, point2 stepDirection) {
    return current + nextStepDirection(stepPosition, stepDirection);
}

point2 rayStepper2::nextStepDirection(Vector2 stepPosition, point2 stepDirection) {
    return stepPosition.x < stepPosition.y ? point2(stepDirection.x, 0) : point2(0, stepDirection.y);
}

point2 rayStepper2::previousStepDirection(Vector2 stepPosition, float stepDeltaX, point2 stepDirection) {
    // Only x is wound back. After an x step this restores the comparison that chose it, but after
    // a y step the answer can still be x. When x is infinite, the subtraction gives NaN, the
    // comparison fails and y is chosen.
    return nextStepDirection({stepPosition.x - stepDeltaX, stepPosition.y}, stepDirection);
}

point2 rayStepper2::stepBackDirection(Vector2 stepPosition, float stepDeltaX, point2 stepDirection) {
    return -previousStepDirection(stepPosition, stepDeltaX, stepDirection);
}

}  // namespace quern
