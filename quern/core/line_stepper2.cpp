/*
 * Sets up a walk that carries an error term, starting at half the larger span; initializeLine ends
 * with reset, so position, error and step count start fresh.
 */
#include "quern/core/line_stepper2.h"

namespace quern {

void lineStepper2::initializeLine(float x1, float y1, float x2, float y2) {
    dirAbsX = mathr::abs(x2 - x1);
    dirAbsY = mathr::abs(y2 - y1);
    isSteep = dirAbsY > dirAbsX;
    // After the swap dirAbsX is the larger span, which sets maxLineSteps.
    if (isSteep) {
        mathr::swap(dirAbsX, dirAbsY);
    }

    startPosition = {mathr::truncateInt(x1), mathr::truncateInt(y1)};
    maxLineSteps = mathr::truncateInt(dirAbsX);
    direction = {x1 < x2 ? 1 : -1, y1 < y2 ? 1 : -1};
    startError = dirAbsX * 0.5f;
    reset();
}

void lineStepper2::reset() {
    error = startError;
    _steps = 0;
    position = startPosition;
}

}  // namespace quern
